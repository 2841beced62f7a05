#include "core/run_log.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace saikoro {
namespace {

LogEntry rolled(int face) {
  return logEntry<LogMessage::roll>(face);
}

std::vector<LogEntry> entriesOf(const RunLog& log) {
  return {log.begin(), log.end()};
}

TEST(RunLog, AppendingLeavesEveryEarlierLogAsItWas) {
  const RunLog empty;
  const RunLog one = empty.appended(rolled(1));
  const RunLog two = one.appended(rolled(2));
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(entriesOf(one), (std::vector{rolled(1)}));
  EXPECT_EQ(entriesOf(two), (std::vector{rolled(1), rolled(2)}));
}

TEST(RunLog, BranchingFromAnOlderLogKeepsBothHistories) {
  const RunLog base = RunLog().appended(rolled(1)).appended(rolled(2));
  const RunLog left = base.appended(rolled(3));
  const RunLog right = base.appended(rolled(4)).appended(rolled(5));
  EXPECT_EQ(entriesOf(base), (std::vector{rolled(1), rolled(2)}));
  EXPECT_EQ(entriesOf(left), (std::vector{rolled(1), rolled(2), rolled(3)}));
  EXPECT_EQ(entriesOf(right), (std::vector{rolled(1), rolled(2), rolled(4), rolled(5)}));
  // A branch of the branch point still sees its own entries after more appends.
  const RunLog leftAgain = left.appended(rolled(6));
  EXPECT_EQ(entriesOf(left), (std::vector{rolled(1), rolled(2), rolled(3)}));
  EXPECT_EQ(leftAgain.back(), rolled(6));
}

TEST(RunLog, EntriesStayAsWrittenWhileTheBufferGrows) {
  RunLog log = RunLog().appended(logEntry<LogMessage::bust>());
  const RunLog first = log;
  for (int i = 0; i < 10000; ++i) {
    log = log.appended(rolled(i));
  }
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(log[0], logEntry<LogMessage::bust>());
  EXPECT_EQ(log[5000], rolled(4999));
  EXPECT_EQ(log.back(), rolled(9999));
}

TEST(RunLog, ContinuesOnlyTheLogItWasAppendedTo) {
  const RunLog base = RunLog().appended(rolled(1));
  const RunLog longer = base.appended(rolled(2));
  EXPECT_TRUE(longer.continues(base));
  EXPECT_TRUE(base.continues(base));
  EXPECT_TRUE(base.continues(RunLog()));
  EXPECT_FALSE(base.continues(longer));
  // Equal entries written anew are another log, and a branch leaves the
  // buffer of the log it branched from.
  EXPECT_FALSE(RunLog().appended(rolled(1)).appended(rolled(2)).continues(base));
  EXPECT_FALSE(base.appended(rolled(3)).continues(longer));
}

TEST(RunLog, EqualityComparesEntries) {
  const RunLog a = RunLog().appended(rolled(1)).appended(rolled(2));
  const RunLog b = RunLog().appended(rolled(1)).appended(rolled(2));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, b.appended(rolled(3)));
  EXPECT_NE(a, RunLog().appended(rolled(1)).appended(rolled(3)));
  EXPECT_NE(a, RunLog().appended(rolled(1)).appended(logEntry<LogMessage::foresight>(2)));
}

TEST(LogEntry, HoldsTheMessageAndItsArgumentsAsValues) {
  const LogEntry entry = logEntry<LogMessage::itemBought>(ItemType::purifier, 12, 3);
  EXPECT_EQ(entry.message, LogMessage::itemBought);
  EXPECT_EQ(entry.arguments[0], static_cast<int>(ItemType::purifier));
  EXPECT_EQ(entry.arguments[1], 12);
  EXPECT_EQ(entry.arguments[2], 3);
  // A count beyond what an argument holds stops at its largest value.
  EXPECT_EQ(logEntry<LogMessage::roll>(std::size_t{1} << 40).arguments[0], INT32_MAX);
}

}  // namespace
}  // namespace saikoro
