#pragma once

#include <cstdint>

#include "core/splitmix64.hpp"

namespace saikoro::sim {

// The seed of run `run` of preset `preset` in a simulation seeded with
// `seed`. It depends on nothing else (not on the thread that plays the run,
// nor on the other presets simulated), so every report is reproducible.
constexpr std::uint64_t runSeed(std::uint64_t seed, int preset, std::uint64_t run) {
  return splitmix64(splitmix64(seed ^ splitmix64(static_cast<std::uint64_t>(preset))) + run);
}

// The seed of the player's own choices in a run (the starting skills on
// offer, the random policy), kept apart from the game's draws.
constexpr std::uint64_t playerSeed(std::uint64_t runSeed) {
  return splitmix64(~runSeed);
}

}  // namespace saikoro::sim
