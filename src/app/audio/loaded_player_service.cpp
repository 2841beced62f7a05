/*
 * Puts a shared library, loaded on demand, behind the player interface. Each operation goes
 * through loaded(), which opens the library and creates the real service on the first call, then
 * hands back that same service.
 */
#include "app/audio/loaded_player_service.hpp"

#include <dlfcn.h>
#include <fmt/format.h>

#include <utility>

#include "app/audio/sdl_audio_module.hpp"

namespace saikoro {

LoadedPlayerService::LoadedPlayerService(std::string modulePath,
                                         SdlPlayerService::AssetLoader loader)
    : m_modulePath(std::move(modulePath)), m_loader(std::move(loader)) {}

LoadedPlayerService::~LoadedPlayerService() = default;

// The module is never unloaded: the libraries it brought may have left exit
// handlers behind.
PlayerService& LoadedPlayerService::loaded() {
  if (m_service) {
    return *m_service;
  }
  // RTLD_NOW makes a missing symbol fail here, as a PlayerError, instead of in the middle of a
  // later call.
  void* module = dlopen(m_modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    // m_service is still empty at this throw, so the next call tries to load again.
    throw PlayerError(fmt::format("cannot load the audio module: {}", dlerror()));
  }
  using Create = decltype(&saikoroCreatePlayerService);
  const auto create = reinterpret_cast<Create>(dlsym(module, "saikoroCreatePlayerService"));
  if (!create) {
    throw PlayerError(fmt::format("the audio module is damaged: {}", dlerror()));
  }
  // The module gets the address of this object's loader; m_loader is declared before m_service, so
  // it is destroyed after it.
  m_service.reset(create(&m_loader));
  return *m_service;
}

PlayerService::PlayerId LoadedPlayerService::createPlayer() {
  return loaded().createPlayer();
}

void LoadedPlayerService::setReleaseMode(PlayerId player, ReleaseMode mode) {
  loaded().setReleaseMode(player, mode);
}

void LoadedPlayerService::setLowLatencyMode(PlayerId player) {
  loaded().setLowLatencyMode(player);
}

void LoadedPlayerService::stop(PlayerId player) {
  loaded().stop(player);
}

void LoadedPlayerService::setVolume(PlayerId player, double volume) {
  loaded().setVolume(player, volume);
}

void LoadedPlayerService::play(PlayerId player, std::string_view assetPath) {
  loaded().play(player, assetPath);
}

}  // namespace saikoro
