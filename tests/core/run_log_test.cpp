/*
 * Holds RunLog to being a persistent, append-only list: appending returns a new log and leaves the
 * one it was called on unchanged, so several logs can branch from a shared past. linesOf turns a
 * log into a plain vector for comparison, and Counted reveals whether an appended argument was
 * formatted at all. Logs built with Text::dropped keep a line count but no text, which changes
 * what reading and equality mean for them.
 */
#include "core/run_log.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A value that counts how often it is formatted.
struct Counted {
  // A pointer, so that copies of the value share one counter and the formatter can raise it
  // through a const reference.
  int* formatted;
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
  auto format(const Counted& counted, fmt::format_context& context) const {
    ++*counted.formatted;
    return fmt::formatter<int>::format(*counted.formatted, context);
  }
};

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
  // The second append to the same base must not overwrite the line that left put in third place.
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
  // The address is held across 10000 reassignments of log, so the first line must stay where it is
  // while the log grows.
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

TEST(RunLog, FormatsALineOnlyWhenItKeepsText) {
  int formatted = 0;
  const RunLog kept = RunLog().appended("line {}", Counted{&formatted});
  EXPECT_EQ(formatted, 1);
  EXPECT_EQ(kept.back(), "line 1");

  const RunLog dropped = RunLog(RunLog::Text::dropped).appended("line {}", Counted{&formatted});
  // Still 1 from the append above: the argument was not formatted, yet the line is counted.
  EXPECT_EQ(formatted, 1);
  EXPECT_EQ(dropped.size(), 1u);
}

TEST(RunLog, ALogWithoutTextCountsItsLinesAndReadsThemEmpty) {
  const RunLog empty(RunLog::Text::dropped);
  const RunLog log = empty.appended("a").appended("{} {}", 1, "b").appended(std::string("c"));
  EXPECT_FALSE(log.keepsText());
  EXPECT_TRUE(RunLog().keepsText());
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(log.size(), 3u);
  // Iteration yields one empty string for each counted line, so callers can still walk such a log.
  EXPECT_EQ(linesOf(log), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(log.back(), "");
}

TEST(RunLog, LogsWithoutTextAreEqualByLength) {
  const RunLog dropped = RunLog(RunLog::Text::dropped).appended("x");
  EXPECT_EQ(dropped, RunLog(RunLog::Text::dropped).appended("y"));
  EXPECT_NE(dropped, dropped.appended("z"));
  // A log that keeps its text never equals one that dropped it.
  EXPECT_NE(dropped, RunLog().appended(""));
}

}  // namespace
}  // namespace saikoro
