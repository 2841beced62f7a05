#pragma once

#include <cstdint>

#include "core/rng.hpp"
#include "sim/seeds.hpp"

namespace saikoro::sim {

// The simulated player's own random source (the starting skills on offer,
// the random policy's presses), apart from the game's DefaultRng. A run
// draws from it only a few times, so it is a splitmix64 stream: seeding it
// costs nothing, unlike a Mersenne Twister's 312 words.
class PlayerRng final : public Rng {
 public:
  explicit PlayerRng(std::uint64_t seed) : m_state(seed) {}

  // Uniform, without the bias of a plain remainder.
  int nextInt(int n) override {
    const auto bound = static_cast<std::uint64_t>(n);
    const std::uint64_t smallest = (0 - bound) % bound;
    std::uint64_t draw = next();
    while (draw < smallest) {
      draw = next();
    }
    return static_cast<int>(draw % bound);
  }

  double nextDouble() override { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t next() {
    m_state += 0x9E3779B97F4A7C15ull;
    return splitmix64(m_state);
  }

  std::uint64_t m_state;
};

}  // namespace saikoro::sim
