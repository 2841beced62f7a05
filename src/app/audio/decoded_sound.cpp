/*
 * Copies shared samples to the caller block by block; a count short of the room given, finally 0,
 * means the end.
 */
#include "app/audio/decoded_sound.hpp"

#include <algorithm>

namespace saikoro {

std::size_t DecodedSound::read(std::span<std::int16_t> out) {
  const std::size_t count = std::min(out.size(), m_samples->size() - m_position);
  std::copy_n(m_samples->begin() + static_cast<std::ptrdiff_t>(m_position), count, out.begin());
  m_position += count;
  return count;
}

}  // namespace saikoro
