#pragma once

#include <string_view>

#include "app/audio/audio_manager.hpp"
#include "app/sound_effects.hpp"

namespace saikoro {

// Hands the controller's sound requests to the game's audio manager.
class AudioSoundEffects final : public SoundEffects {
 public:
  void playSfx(std::string_view name) override { AudioManager::playSfx(name); }
};

}  // namespace saikoro
