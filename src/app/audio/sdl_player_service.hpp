#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/audio/player_service.hpp"

namespace saikoro {

// The player service over SDL2_mixer. A low-latency player plays sounds
// decoded in full up front, each on a mixer channel of its own; any other
// player streams its sound as SDL2_mixer's one music stream, so at most one
// such player sounds at a time (a later one takes the stream over).
//
// The audio device opens when the first player is created. When no device
// opens, one line goes to the console and the game plays on silently
// through SDL's dummy driver. No SDL callback is installed: everything runs
// on the caller's thread.
class SdlPlayerService final : public PlayerService {
 public:
  // Reads a packaged file by its path below assets/ ("audio/se_roll.mp3"),
  // or returns absent when there is none.
  using AssetLoader = std::function<std::optional<std::string>(std::string_view path)>;

  explicit SdlPlayerService(AssetLoader loader);
  ~SdlPlayerService() override;
  SdlPlayerService(const SdlPlayerService&) = delete;
  SdlPlayerService& operator=(const SdlPlayerService&) = delete;

  PlayerId createPlayer() override;
  void setReleaseMode(PlayerId player, ReleaseMode mode) override;
  void setLowLatencyMode(PlayerId player) override;
  void stop(PlayerId player) override;
  void setVolume(PlayerId player, double volume) override;
  void play(PlayerId player, std::string_view assetPath) override;

 private:
  struct Player;
  struct Mixer;

  Player& playerAt(PlayerId id);
  void playDecoded(PlayerId player, std::string_view assetPath);
  void playStreamed(PlayerId player, std::string_view assetPath);
  std::string load(std::string_view assetPath) const;

  AssetLoader m_loader;
  std::unique_ptr<Mixer> m_mixer;  // absent until the device is open
};

}  // namespace saikoro
