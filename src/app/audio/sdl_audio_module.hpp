#pragma once

#include "app/audio/sdl_player_service.hpp"

// The audio module: the SDL2 player service in a library of its own, which
// the game loads when it first needs a sound, so SDL2, libmpg123 and the
// libraries they bring do not hold up the first picture.

namespace saikoro {

// The module's file name. The game loads it by its full path (see main.cpp):
// a name alone would be looked up through the run path of whoever calls
// dlopen, and under AddressSanitizer that is the sanitizer's library.
inline constexpr const char* kAudioModule = "saikoro-audio.so";

}  // namespace saikoro

// The one function the module exports: a new SDL2 player service that reads
// the packaged files through `loader`. The caller owns the service.
extern "C" saikoro::PlayerService* saikoroCreatePlayerService(
    const saikoro::SdlPlayerService::AssetLoader* loader);
