// Seeds as players type them, and the daily run's seed.
#include "app/record/seeds.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/record/run_record.hpp"

namespace saikoro {
namespace {

TEST(ParseSeed, TakesWholeNumbersUpToTheLargestSeed) {
  // Blanks around the number are allowed, but signs, points, inner blanks and a hex prefix are
  // not. The largest seed and its successor mark the limit from both sides. The long row of nines
  // does not even fit 64 bits, so it shows that an overflow is refused instead of wrapping to a
  // small seed.
  const struct {
    std::string text;
    std::optional<std::uint64_t> seed;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"  7\t", 7},
      {"9007199254740991", kMaxSeed},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"1.5", std::nullopt},
      {"1 2", std::nullopt},
      {"0x10", std::nullopt},
      {"９", std::nullopt},  // a full-width digit
      {"9007199254740992", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseSeed(c.text), c.seed) << '"' << c.text << '"';
  }
}

TEST(DailySeed, IsTheSameForADateAndDiffersFromDayToDay) {
  EXPECT_EQ(dailySeed(2026, 12, 15), dailySeed(2026, 12, 15));
  EXPECT_NE(dailySeed(2026, 12, 15), dailySeed(2026, 12, 16));
  // Collects every seed to prove that no two dates share one: 5 * 12 * 31 = 1860 entries. The loop
  // also passes days that do not exist, such as 31 February, and those must differ too.
  std::set<std::uint64_t> seeds;
  for (int year = 2026; year <= 2030; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const std::uint64_t seed = dailySeed(year, month, day);
        EXPECT_LE(seed, kMaxSeed);
        seeds.insert(seed);
      }
    }
  }
  EXPECT_EQ(seeds.size(), 5U * 12U * 31U);
}

TEST(DailyRun, IsTheNormalPresetWithTheSeedOfItsStartsUtcDate) {
  // 2026-12-15 00:00:00 UTC.
  constexpr std::int64_t midnight = 1797292800;
  const std::uint64_t seed = dailySeed(2026, 12, 15);
  // The start is in seconds and a day has 86400, so midnight + 86399 is its last second.
  EXPECT_TRUE(isDailyRun(0, seed, midnight));
  EXPECT_TRUE(isDailyRun(0, seed, midnight + 86399));
  EXPECT_FALSE(isDailyRun(0, seed, midnight - 1));      // the day before
  EXPECT_FALSE(isDailyRun(0, seed, midnight + 86400));  // the day after
  EXPECT_FALSE(isDailyRun(1, seed, midnight));          // another preset
  EXPECT_FALSE(isDailyRun(0, seed + 1, midnight));
}

}  // namespace
}  // namespace saikoro
