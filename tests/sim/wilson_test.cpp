/*
 * Compares wilsonInterval with tabulated bounds, including no successes and all successes, and
 * fixes what it returns when there are no trials.
 */
#include "sim/wilson.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace saikoro::sim {
namespace {

struct Case {
  std::int64_t successes;
  std::int64_t trials;
  double low;
  double high;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case "50 of 100" instead
// of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.successes << " of " << c.trials;
}

class WilsonTest : public ::testing::TestWithParam<Case> {};

// Published values of the 95% Wilson score interval.
TEST_P(WilsonTest, MatchesTheKnownInterval) {
  const Case c = GetParam();
  const Interval ci = wilsonInterval(c.successes, c.trials);
  // The table has four decimals, hence the tolerance.
  EXPECT_NEAR(ci.low, c.low, 1e-4);
  EXPECT_NEAR(ci.high, c.high, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(KnownCases, WilsonTest,
                         ::testing::Values(Case{50, 100, 0.4038, 0.5962}, Case{0, 10, 0.0, 0.2775},
                                           Case{10, 10, 0.7225, 1.0}, Case{1, 3, 0.0615, 0.7923},
                                           Case{2341, 10000, 0.2259, 0.2425}));

// The formula divides by the number of trials.
TEST(WilsonTest, NoTrialsLeaveTheWholeRange) {
  const Interval ci = wilsonInterval(0, 0);
  EXPECT_EQ(ci.low, 0.0);
  EXPECT_EQ(ci.high, 1.0);
}

}  // namespace
}  // namespace saikoro::sim
