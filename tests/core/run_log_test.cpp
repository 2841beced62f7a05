#include "core/run_log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saikoro {
namespace {

std::vector<std::string> linesOf(const RunLog& log) {
  return {log.begin(), log.end()};
}

TEST(RunLog, AppendingLeavesEveryEarlierLogAsItWas) {
  const RunLog empty;
  const RunLog one = empty.appended("a");
  const RunLog two = one.appended("b");
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(linesOf(one), (std::vector<std::string>{"a"}));
  EXPECT_EQ(linesOf(two), (std::vector<std::string>{"a", "b"}));
}

TEST(RunLog, BranchingFromAnOlderLogKeepsBothHistories) {
  const RunLog base = RunLog().appended("a").appended("b");
  const RunLog left = base.appended("left");
  const RunLog right = base.appended("right").appended("more");
  EXPECT_EQ(linesOf(base), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(linesOf(left), (std::vector<std::string>{"a", "b", "left"}));
  EXPECT_EQ(linesOf(right), (std::vector<std::string>{"a", "b", "right", "more"}));
  // A branch of the branch point still sees its own lines after more appends.
  const RunLog leftAgain = left.appended("x");
  EXPECT_EQ(linesOf(left), (std::vector<std::string>{"a", "b", "left"}));
  EXPECT_EQ(leftAgain.back(), "x");
}

TEST(RunLog, ALineStaysInPlaceWhileTheLogGrows) {
  RunLog log = RunLog().appended("first");
  const std::string* first = &log[0];
  for (int i = 0; i < 10000; ++i) {
    log = log.appended(std::to_string(i));
  }
  EXPECT_EQ(first, &log[0]);
  EXPECT_EQ(*first, "first");
  EXPECT_EQ(log.back(), "9999");
}

TEST(RunLog, EqualityComparesLines) {
  const RunLog a = RunLog().appended("x").appended("y");
  const RunLog b = RunLog().appended("x").appended("y");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, b.appended("z"));
  EXPECT_NE(a, RunLog().appended("x").appended("z"));
}

}  // namespace
}  // namespace saikoro
