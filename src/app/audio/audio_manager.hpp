#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/audio/player_service.hpp"
#include "app/audio_sink.hpp"
#include "core/enums.hpp"

namespace saikoro {

// The game's audio: background music that follows the run's view, and short
// sound effects, through the player service it is given. Every operation
// returns at once and prepares the two players on first use; a failure is
// written to the console as one line and the game goes on. It is only ever
// used from the UI thread.
class AudioManager final : public AudioSink {
 public:
  // Without a service every operation fails (one line each) until one is
  // given; the volumes are kept meanwhile.
  explicit AudioManager(std::unique_ptr<PlayerService> service = nullptr);
  ~AudioManager() override;
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Installs the player service every later operation uses (the SDL2 one in
  // the game, a recording fake in tests) and forgets all state but the
  // volumes.
  void useService(std::unique_ptr<PlayerService> service);

  // The player's volumes, from 0 (silent) to 1 (the game's own mix), for the
  // music and for the effects. They apply at once to what sounds, and to
  // every later sound; before the players are prepared they are only kept,
  // so setting them never opens the audio device.
  void setVolumes(double music, double effects);

  void init();
  void playSfx(std::string_view name) override;
  // Plays the view's track, leaving a track that is already current
  // untouched, or stops the music when the view has none. A sounding effect
  // is cut only when the music changes.
  void syncBgmForView(ViewState view) override;
  void stopBgm();
  void stopSfx();
  void stopAll();

  // The track last started and not stopped since, if any.
  std::optional<std::string> currentBgm() const;

 private:
  // What the service is playing on, and what it has been asked to play.
  struct Players {
    std::optional<PlayerService::PlayerId> bgm;
    std::optional<PlayerService::PlayerId> sfx;
    // Set before the players are configured, so a failed step is not
    // retried.
    bool initialized = false;
    // Set before the track starts, so a track that failed to start is not
    // tried again until the music is stopped or another track starts.
    std::optional<std::string> currentBgm;
  };
  struct Volumes {
    double music = 1;
    double effects = 1;
  };

  // The steps of each operation; a step that fails throws.
  PlayerService& service() const;
  void initSteps();
  void stopSfxSteps();
  void stopBgmSteps();
  void playSfxSteps(std::string_view name);
  void syncBgmSteps(ViewState view);
  void setVolumesSteps();

  std::unique_ptr<PlayerService> m_service;
  Players m_players;
  Volumes m_volumes;
};

}  // namespace saikoro
