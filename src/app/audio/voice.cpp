/*
 * Mixes the voices in passes of 32-bit sums and clips each pass to the 16-bit output. mixVoices
 * zeroes a pass, has each voice add to it through addTo, then writes it out. The position in a
 * sound lives in its source, so the next pass carries on where this one ended.
 */
#include "app/audio/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace saikoro {
namespace {

// Samples mixed in one pass: the device's whole buffer at its usual size.
constexpr std::size_t kPass = 4096;

}  // namespace

void Voice::addTo(std::span<std::int32_t> mix) {
  std::array<std::int16_t, kPass> buffer{};
  std::size_t done = 0;
  bool justRewound = false;
  while (source && done < mix.size()) {
    const std::size_t wanted = std::min(mix.size() - done, buffer.size());
    const std::size_t got = source->read(std::span(buffer).first(wanted));
    for (std::size_t i = 0; i < got; ++i) {
      mix[done + i] += static_cast<std::int32_t>(std::lround(buffer[i] * gain));
    }
    done += got;
    // A full read may stop exactly at the sound's end; the next read then returns 0 and takes the
    // branch below.
    if (got == wanted) {
      justRewound = false;
      continue;
    }
    // A source that gives nothing right after a rewind would loop forever.
    if (loop && (got > 0 || !justRewound)) {
      source->rewind();
      justRewound = true;
    } else {
      source.reset();
    }
  }
}

void mixVoices(std::span<Voice> voices, std::span<std::int16_t> out) {
  std::array<std::int32_t, kPass> mix{};
  for (std::size_t start = 0; start < out.size(); start += mix.size()) {
    const std::span<std::int32_t> pass =
        std::span(mix).first(std::min(mix.size(), out.size() - start));
    std::fill(pass.begin(), pass.end(), 0);
    for (Voice& voice : voices) {
      voice.addTo(pass);
    }
    // Clipped only once all voices are summed: 30000 + 10000 makes 40000, written as 32767.
    std::transform(pass.begin(), pass.end(), out.begin() + static_cast<std::ptrdiff_t>(start),
                   [](std::int32_t sample) {
                     return static_cast<std::int16_t>(
                         std::clamp<std::int32_t>(sample, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max()));
                   });
  }
}

}  // namespace saikoro
