#pragma once

#include <string_view>

#include "core/enums.hpp"

namespace saikoro {

// Where the controller sends what an action is heard as: the short sound
// effects ("roll", "stop", "hit", "win", "lose") and the music of the view
// the run is in. Requests are fire-and-forget: nothing waits for a sound.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void playSfx(std::string_view name) = 0;
  // The view's music from now on; a track already playing goes on.
  virtual void syncBgmForView(ViewState view) = 0;
};

}  // namespace saikoro
