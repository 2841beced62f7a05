#include "app/run_seeds.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/record/run_record.hpp"
#include "core/skill_candidates.hpp"

namespace saikoro {
namespace {

// The offer is the next run's: the run takes the offer's seed for as long
// as the offer is kept, and a chosen seed serves the one run made from it.
TEST(RunSeeds, TheRunTakesTheOffersSeedAndAChosenSeedServesOneRun) {
  RunSeeds seeds(1);
  seeds.chooseForNextRun(777);
  const std::array<SkillType, 2> ofSeed = startingSkillOffer(777);
  EXPECT_EQ(seeds.offer(), std::vector<SkillType>(ofSeed.begin(), ofSeed.end()));
  EXPECT_EQ(seeds.takeForRun(), 777u);
  EXPECT_FALSE(seeds.chosenForNextRun().has_value());
  EXPECT_EQ(seeds.takeForRun(), 777u);

  EXPECT_TRUE(seeds.forgetOffer());
  EXPECT_FALSE(seeds.forgetOffer());
  EXPECT_NE(seeds.takeForRun(), 777u);
}

TEST(RunSeeds, ASeedAboveTheLargestIsRefusedAndTheChoiceStays) {
  RunSeeds seeds(1);
  seeds.chooseForNextRun(5);
  const std::vector<SkillType> offer = seeds.offer();
  EXPECT_THROW(seeds.chooseForNextRun(kMaxSeed + 1), std::invalid_argument);
  EXPECT_EQ(seeds.chosenForNextRun(), 5u);
  EXPECT_EQ(seeds.offer(), offer);
  seeds.chooseForNextRun(kMaxSeed);
  EXPECT_EQ(seeds.takeForRun(), kMaxSeed);
}

TEST(RunSeeds, DrawnSeedsFollowTheGeneratorsSeedAndStayWithinTheLargest) {
  const auto drawn = [](std::uint64_t generatorSeed) {
    RunSeeds seeds(generatorSeed);
    std::vector<std::uint64_t> taken;
    for (int i = 0; i < 50; ++i) {
      taken.push_back(seeds.takeForRun());
    }
    return taken;
  };
  const std::vector<std::uint64_t> first = drawn(42);
  EXPECT_EQ(drawn(42), first);
  EXPECT_NE(drawn(43), first);
  for (const std::uint64_t seed : first) {
    EXPECT_LE(seed, kMaxSeed);
  }
}

}  // namespace
}  // namespace saikoro
