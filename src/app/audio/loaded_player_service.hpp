#pragma once

#include <memory>
#include <string>

#include "app/audio/player_service.hpp"
#include "app/audio/sdl_player_service.hpp"

namespace saikoro {

// The SDL2 player service of the audio module (sdl_audio_module.hpp),
// loaded on the first call, so the audio libraries load when the game first
// needs a sound rather than before its first frame. Every call goes to the
// module's service; when the module cannot be loaded from `modulePath`, each
// call throws a PlayerError saying why.
class LoadedPlayerService final : public PlayerService {
 public:
  LoadedPlayerService(std::string modulePath, SdlPlayerService::AssetLoader loader);
  ~LoadedPlayerService() override;
  LoadedPlayerService(const LoadedPlayerService&) = delete;
  LoadedPlayerService& operator=(const LoadedPlayerService&) = delete;

  PlayerId createPlayer() override;
  void setReleaseMode(PlayerId player, ReleaseMode mode) override;
  void setLowLatencyMode(PlayerId player) override;
  void stop(PlayerId player) override;
  void setVolume(PlayerId player, double volume) override;
  void play(PlayerId player, std::string_view assetPath) override;

 private:
  PlayerService& loaded();

  std::string m_modulePath;
  SdlPlayerService::AssetLoader m_loader;
  std::unique_ptr<PlayerService> m_service;
};

}  // namespace saikoro
