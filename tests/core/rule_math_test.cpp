#include "core/rule_math.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace saikoro {
namespace {

// Every damage figure is rounded this way: it must agree with std::round
// everywhere, halves and the doubles beside them included, and saturate
// where std::round leaves int's range.
TEST(RuleMathTest, RoundingHalfAwayFromZeroAgreesWithStdRound) {
  const double justBelowHalf = std::nextafter(0.5, 0.0);
  const double cases[] = {0.0,
                          -0.0,
                          0.5,
                          -0.5,
                          1.5,
                          -1.5,
                          2.5,
                          -2.5,
                          justBelowHalf,
                          -justBelowHalf,
                          std::nextafter(2.5, 0.0),
                          std::nextafter(-2.5, 0.0),
                          7.0 * 1.5,
                          12 * 0.7,
                          33 * 1.3,
                          1e-300,
                          2147483646.5,
                          -2147483647.5,
                          std::nextafter(2147483647.5, 0.0),
                          4503599627370495.5,
                          0x1p40,
                          -0x1p40};
  for (const double value : cases) {
    const double expected = std::round(value);
    const int saturated = expected >= static_cast<double>(INT_MAX)   ? INT_MAX
                          : expected <= static_cast<double>(INT_MIN) ? INT_MIN
                                                                     : static_cast<int>(expected);
    EXPECT_EQ(roundHalfAwayFromZero(value), saturated) << value;
  }
}

TEST(RuleMathTest, RoundingAgreesWithStdRoundOnEveryQuarterOfTheGamesRange) {
  for (std::int64_t quarters = -4000; quarters <= 4000; ++quarters) {
    const double value = static_cast<double>(quarters) / 4.0;
    ASSERT_EQ(roundHalfAwayFromZero(value), static_cast<int>(std::round(value))) << value;
  }
}

}  // namespace
}  // namespace saikoro
