#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/enums.hpp"

namespace saikoro {

// What a player does when its sound ends: start it again, or fall silent.
SAIKORO_ENUM(ReleaseMode, loop, stop);

// A player operation that failed: a sound file that cannot be read or
// decoded, a device error. The message says what failed, on one line.
class PlayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Independent audio players that sound at the same time, each addressed by
// the id `createPlayer` returns. Every operation takes effect before it
// returns and throws PlayerError when it fails.
class PlayerService {
 public:
  using PlayerId = int;

  virtual ~PlayerService() = default;

  virtual PlayerId createPlayer() = 0;
  // Applies to the sounds the player starts from then on. A new player
  // plays its sounds once.
  virtual void setReleaseMode(PlayerId player, ReleaseMode mode) = 0;
  // The player's sounds start with as little delay as the service allows.
  virtual void setLowLatencyMode(PlayerId player) = 0;
  // Whatever the player sounds stops at once; a silent player stays silent.
  virtual void stop(PlayerId player) = 0;
  // From 0 (silent) to 1 (full volume).
  virtual void setVolume(PlayerId player, double volume) = 0;
  // Sounds the packaged file at `assetPath` (below assets/, for example
  // "audio/se_roll.mp3") from its beginning, in place of whatever the player
  // sounded before.
  virtual void play(PlayerId player, std::string_view assetPath) = 0;
};

}  // namespace saikoro
