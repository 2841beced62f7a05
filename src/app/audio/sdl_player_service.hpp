#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/audio/player_service.hpp"
#include "app/audio/sound_source.hpp"

namespace saikoro {

// The player service over SDL2's audio device, with libmpg123 decoding the
// packaged MP3 files. A low-latency player plays sounds decoded in full up
// front (and kept for the next play); any other player decodes its sound as
// it plays. The device's audio thread mixes every player's sound.
//
// The audio device opens when the first player is created. When no device
// opens, one line goes to the console (and nothing of the audio libraries'
// own complaints) and the game plays on silently through SDL's dummy driver.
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

  // Whether the player's sound is still going.
  bool sounding(PlayerId player);

 private:
  struct Player;
  struct Device;

  Player& playerAt(PlayerId id);
  // What plays the file for the player: decoded in full or as it plays.
  std::unique_ptr<SoundSource> sourceFor(const Player& player, std::string_view assetPath);
  std::string load(std::string_view assetPath) const;

  AssetLoader m_loader;
  std::unique_ptr<Device> m_device;  // absent until the device is open
};

}  // namespace saikoro
