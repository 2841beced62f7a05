#pragma once

#include <string_view>

namespace saikoro {

// Where the controller sends its sound requests ("roll", "stop", "hit").
// Requests are fire-and-forget: nothing waits for a sound.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  virtual void playSfx(std::string_view name) = 0;
};

}  // namespace saikoro
