#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/enums.hpp"

namespace saikoro {

class PlayerService;

// The game's one process-wide audio manager: background music that follows
// the run screen's view, and short sound effects. Every operation returns at
// once and prepares the two players on first use; a failure is written to
// the console as one line and the game goes on.
class AudioManager {
 public:
  AudioManager() = delete;

  // Installs the player service every later operation uses (the SDL2_mixer
  // one in the game, a recording fake in tests) and forgets all state but
  // the volumes.
  static void useService(std::unique_ptr<PlayerService> service);

  // The player's volumes, from 0 (silent) to 1 (the game's own mix), for the
  // music and for the effects. They apply at once to what sounds, and to
  // every later sound; before the players are prepared they are only kept,
  // so setting them never opens the audio device.
  static void setVolumes(double music, double effects);

  static void init();
  static void playSfx(std::string_view name);
  // Plays the view's track, leaving a track that is already current
  // untouched, or stops the music when the view has none. A sounding effect
  // is cut only when the music changes.
  static void syncBgmForView(ViewState view);
  static void stopBgm();
  static void stopSfx();
  static void stopAll();

  // The track last started and not stopped since, if any.
  static std::optional<std::string> currentBgm();
};

}  // namespace saikoro
