#pragma once

#include <cstdint>

namespace saikoro {

// One step of splitmix64: spreads any 64-bit value over the whole range, so
// that neighbouring inputs give unrelated seeds.
constexpr std::uint64_t splitmix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace saikoro
