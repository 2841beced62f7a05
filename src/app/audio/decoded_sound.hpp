#pragma once

#include <memory>
#include <utility>

#include "app/audio/sound_source.hpp"

namespace saikoro {

// A sound decoded in full before it plays, so it starts without delay. The
// samples are shared with every other play of the same sound.
class DecodedSound final : public SoundSource {
 public:
  explicit DecodedSound(std::shared_ptr<const Samples> samples) : m_samples(std::move(samples)) {}

  std::size_t read(std::span<std::int16_t> out) override;
  void rewind() override { m_position = 0; }

 private:
  std::shared_ptr<const Samples> m_samples;
  std::size_t m_position = 0;
};

}  // namespace saikoro
