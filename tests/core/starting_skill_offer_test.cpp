#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "core/skill_candidates.hpp"

namespace saikoro {
namespace {

// A seed's offer is part of its run: the same on every machine and launch.
// Recorded when the offer first came from the seed.
TEST(StartingSkillOffer, IsTheRecordedPairForASeed) {
  EXPECT_EQ(startingSkillOffer(12345),
            (std::array{SkillType::calculator, SkillType::lifeInsurance}));
}

// Every ordered pair of two different skills comes from some seed (20 of
// them); with 2,000 seeds a missing pair would be a one in 10^43 accident.
TEST(StartingSkillOffer, OffersEveryPairOfTwoDifferentSkillsAcrossSeeds) {
  std::set<std::pair<SkillType, SkillType>> seen;
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    const std::array<SkillType, 2> offer = startingSkillOffer(seed);
    EXPECT_NE(offer[0], offer[1]) << "seed " << seed;
    EXPECT_EQ(startingSkillOffer(seed), offer) << "seed " << seed;
    seen.emplace(offer[0], offer[1]);
  }
  EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace saikoro
