#pragma once

#include <string_view>

#include "app/audio/audio_manager.hpp"
#include "app/audio_sink.hpp"

namespace saikoro {

// Hands what the controller's states cause to the game's audio manager.
class AudioSoundEffects final : public AudioSink {
 public:
  void playSfx(std::string_view name) override { AudioManager::playSfx(name); }
  void syncBgmForView(ViewState view) override { AudioManager::syncBgmForView(view); }
};

}  // namespace saikoro
