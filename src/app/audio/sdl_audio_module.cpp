/*
 * Builds the SDL2 service around its own copy of `*loader`.
 */
#include "app/audio/sdl_audio_module.hpp"

saikoro::PlayerService* saikoroCreatePlayerService(
    const saikoro::SdlPlayerService::AssetLoader* loader) {
  return new saikoro::SdlPlayerService(*loader);
}
