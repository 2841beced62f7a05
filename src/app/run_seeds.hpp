#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/enums.hpp"

namespace saikoro {

// The seeds of the runs to come and the starting skills they offer. Each
// run's random source is seeded with a seed drawn here, or the one the
// player chose, and its two starting skills come from that same seed
// (startingSkillOffer), so that the run's record replays it.
class RunSeeds {
 public:
  // `generatorSeed` seeds the draws of the seeds.
  explicit RunSeeds(std::uint64_t generatorSeed);

  // The next run made is seeded with `seed` instead of a drawn one; the
  // offer made so far is forgotten. Throws std::invalid_argument for a seed
  // above kMaxSeed.
  void chooseForNextRun(std::uint64_t seed);
  std::optional<std::uint64_t> chosenForNextRun() const { return m_chosen; }

  // The two starting skills offered for the next run, from its seed: the
  // chosen one, or one drawn now and kept for the run. Kept until
  // forgotten.
  const std::vector<SkillType>& offer();
  // Forgets the offer; false when there was none. Without a chosen seed the
  // next offer comes from another drawn seed.
  bool forgetOffer();

  // The seed of the run made now: the offer's, else the chosen one, else a
  // drawn one. The chosen seed serves that one run.
  std::uint64_t takeForRun();

 private:
  std::uint64_t chosenOrDrawn();

  std::mt19937_64 m_generator;
  std::optional<std::uint64_t> m_chosen;
  std::optional<std::vector<SkillType>> m_offer;
  std::optional<std::uint64_t> m_offerSeed;  // the seed the offer came from
};

}  // namespace saikoro
