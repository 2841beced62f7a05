#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace saikoro {

// The device's sample format: 16-bit stereo frames at 44.1 kHz, left first.
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;
using Samples = std::vector<std::int16_t>;

// A sound as the device pulls it, frame after frame in the output format.
class SoundSource {
 public:
  virtual ~SoundSource() = default;

  // Fills `out` (whole frames) from where the last read ended and returns
  // the number of samples written: fewer than asked only at the sound's end.
  virtual std::size_t read(std::span<std::int16_t> out) = 0;
  // The next read starts again from the beginning.
  virtual void rewind() = 0;
};

}  // namespace saikoro
