#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/audio/sound_source.hpp"

namespace saikoro {

// What one player sounds: a source, whether it starts again at its end, and
// its volume. The device's audio thread mixes it.
struct Voice {
  std::unique_ptr<SoundSource> source;  // absent while silent
  bool loop = false;
  float gain = 1;

  // Adds the next `mix.size()` samples of the source to `mix`. At the end of
  // the source the voice falls silent, or starts again when it loops (unless
  // the source gives nothing from its start).
  void addTo(std::span<std::int32_t> mix);
};

// Mixes the voices into `out`, clipped to 16 bits.
void mixVoices(std::span<Voice> voices, std::span<std::int16_t> out);

}  // namespace saikoro
