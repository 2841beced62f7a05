#include "sim/simulation.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "sim/policy.hpp"
#include "sim/report.hpp"
#include "sim/seeds.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

SimulationConfig allPresets(std::uint64_t seed, int threads) {
  SimulationConfig config;
  config.presets = {0, 1, 2, 3, 4};
  config.runs = 150;
  config.seed = seed;
  config.threads = threads;
  return config;
}

std::string reportOf(const std::vector<PresetResult>& results, bool json) {
  std::vector<PresetSummary> summaries;
  for (const PresetResult& r : results) {
    summaries.push_back(summarize(r, builtInBalance()));
  }
  const ReportHeading heading{"threshold:15", 150, 77, std::nullopt, 0, {}};
  return json ? jsonReport(heading, summaries) : textReport(heading, summaries);
}

TEST(SimulationTest, TheSameSeedGivesTheSameReportOnOneOrTwoThreads) {
  const auto policy = makePolicy("threshold:15");
  const auto one = simulate(allPresets(77, 1), *policy);
  const auto two = simulate(allPresets(77, 2), *policy);
  EXPECT_EQ(one, two);
  EXPECT_EQ(reportOf(one, false), reportOf(two, false));
  EXPECT_EQ(reportOf(one, true), reportOf(two, true));

  // Guards the comparisons above: if the seed were ignored, they would pass as well.
  const auto otherSeed = simulate(allPresets(78, 2), *policy);
  EXPECT_NE(one, otherSeed);
}

// Counts whose total does not fit the counters are refused before any run,
// however the product would wrap round (here to 4 runs in all).
TEST(SimulationTest, RefusesMoreRunsInAllThanOneSimulationPlays) {
  const auto policy = makePolicy("threshold:15");
  SimulationConfig config = allPresets(1, 1);
  // Times five presets, the first product is 2^64 + 4 and the second, 10^19, exceeds the signed
  // 64-bit range but not the unsigned one. The third is the smallest count per preset that goes
  // over the limit.
  for (const std::int64_t runs : {std::int64_t{3689348814741910324},
                                  std::int64_t{2000000000000000000}, kMaxTotalRuns / 5 + 1}) {
    config.runs = runs;
    EXPECT_THROW(simulate(config, *policy), std::invalid_argument) << runs;
  }
}

TEST(SimulationTest, EachRunIsPlayedOnceWithTheSeedOfItsNumber) {
  const auto policy = makePolicy("cautious");
  SimulationConfig config;
  config.presets = {3, 0};
  config.runs = 40;
  config.seed = 5;
  config.threads = 2;
  std::atomic<std::int64_t> completed{0};
  const auto results = simulate(config, *policy, &completed);

  EXPECT_EQ(completed.load(), 80);
  ASSERT_EQ(results.size(), 2u);
  TurnOddsStore odds;
  for (const PresetResult& result : results) {
    Tally expected;
    for (std::uint64_t run = 0; run < 40; ++run) {
      expected.add(simulateRun(dicePresets[static_cast<std::size_t>(result.preset)],
                               runSeed(5, result.preset, run), *policy, odds, std::nullopt));
    }
    EXPECT_EQ(result.tally, expected) << "preset " << result.preset;
  }
  EXPECT_EQ(results[0].preset, 3);
  EXPECT_EQ(results[1].preset, 0);
}

TEST(SimulationTest, APresetAloneGetsTheRunsItGetsAmongAllPresets) {
  const auto policy = makePolicy("threshold:12");
  SimulationConfig alone = allPresets(31, 2);
  alone.presets = {2};
  const auto all = simulate(allPresets(31, 2), *policy);
  const auto single = simulate(alone, *policy);
  ASSERT_EQ(single.size(), 1u);
  // allPresets lists the presets in order, so index 2 is preset 2.
  EXPECT_EQ(single[0], all[2]);
}

TEST(SimulationTest, AFixedStartingSkillStartsEveryRun) {
  const auto policy = makePolicy("threshold:15");
  SimulationConfig config = allPresets(3, 2);
  config.presets = {0};
  config.skill = SkillType::lastStand;
  const Tally tally = simulate(config, *policy)[0].tally;
  // skillRuns is indexed by the skill's enum value; all 150 runs have to be counted under this
  // one.
  EXPECT_EQ(tally.skillRuns[static_cast<std::size_t>(SkillType::lastStand)], config.runs);
}

}  // namespace
}  // namespace saikoro::sim
