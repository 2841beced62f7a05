// The records screen's figures, read off a history of known runs: per
// preset the runs, wins, win rate, best floor and streaks; the bosses met
// and beaten; the most common cause of defeat; today's daily best; the
// last runs and the charted ones.
#include "app/history/records_summary.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace saikoro {
namespace {

constexpr std::int64_t kDay = 86400;
// 2025-12-15 12:00 UTC, the "today" of these tests.
constexpr std::int64_t kToday = 20437 * kDay + 12 * 3600;

PastRun run(int preset, RunEnd end, int floor, std::string enemy = "n1",
            std::optional<int> boss = {}) {
  PastRun past;
  past.preset = preset;
  past.end = end;
  past.floor = floor;
  past.enemy = std::move(enemy);
  past.tally = RunTally{.battles = floor, .boss = boss, .rolls = 0, .busts = 0};
  return past;
}

// Times one minute apart, in the order given, the last one `kToday`.
std::vector<PastRun> timed(std::vector<PastRun> runs) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i].started = kToday - 60 * static_cast<std::int64_t>(runs.size() - i);
    runs[i].ended = runs[i].started + 30;
  }
  return runs;
}

const std::vector<PastRun> kFixture = timed({
    run(0, RunEnd::won, 6, "boss2", 1),
    run(0, RunEnd::lost, 3, "m1"),
    run(0, RunEnd::won, 6, "boss1", 0),
    run(0, RunEnd::won, 6, "boss2", 1),
    run(2, RunEnd::lost, 6, "boss1", 0),
    run(2, RunEnd::abandoned, 2, "n2"),
    run(0, RunEnd::lost, 4, "n4"),
    run(0, RunEnd::won, 6, "boss3", 2),
    run(2, RunEnd::lost, 3, "m1"),
});

TEST(RecordsSummary, CountsEachPresetWithItsStreaks) {
  const RecordsSummary summary = summarizeRuns(kFixture, kToday);
  EXPECT_EQ(summary.runs, 9);
  ASSERT_EQ(summary.presets.size(), 2U);
  // ノーマル: won, lost, won, won, lost, won.
  EXPECT_EQ(
      summary.presets[0],
      (PresetRecord{
          .preset = 0, .runs = 6, .wins = 4, .bestFloor = 6, .currentStreak = 1, .bestStreak = 2}));
  EXPECT_EQ(summary.presets[0].winPercent(), 67);
  // 攻撃型: lost, abandoned, lost; an abandoned run is a run not won.
  EXPECT_EQ(
      summary.presets[1],
      (PresetRecord{
          .preset = 2, .runs = 3, .wins = 0, .bestFloor = 6, .currentStreak = 0, .bestStreak = 0}));
  EXPECT_EQ(summary.presets[1].winPercent(), 0);
}

TEST(RecordsSummary, CountsEachChallengeLevelOfAPresetApart) {
  std::vector<PastRun> runs = timed({run(1, RunEnd::won, 6), run(1, RunEnd::lost, 2),
                                     run(1, RunEnd::won, 6), run(0, RunEnd::lost, 4)});
  runs[1].challengeLevel = 4;
  runs[2].challengeLevel = 4;
  const RecordsSummary summary = summarizeRuns(runs, kToday);
  ASSERT_EQ(summary.presets.size(), 3U);
  EXPECT_EQ(summary.presets[0].preset, 0);
  EXPECT_EQ(summary.presets[1], (PresetRecord{.preset = 1,
                                              .runs = 1,
                                              .wins = 1,
                                              .bestFloor = 6,
                                              .currentStreak = 1,
                                              .bestStreak = 1,
                                              .challengeLevel = 0}));
  EXPECT_EQ(summary.presets[2], (PresetRecord{.preset = 1,
                                              .runs = 2,
                                              .wins = 1,
                                              .bestFloor = 6,
                                              .currentStreak = 1,
                                              .bestStreak = 1,
                                              .challengeLevel = 4}));
}

TEST(RecordsSummary, CountsTheBossesMetAndBeaten) {
  const RecordsSummary summary = summarizeRuns(kFixture, kToday);
  EXPECT_EQ(summary.bosses, (std::vector<BossRecord>{{.boss = 0, .met = 2, .beaten = 1},
                                                     {.boss = 1, .met = 2, .beaten = 2},
                                                     {.boss = 2, .met = 1, .beaten = 1}}));
}

TEST(RecordsSummary, NamesTheEnemyThatEndedTheMostLostRuns) {
  const RecordsSummary summary = summarizeRuns(kFixture, kToday);
  EXPECT_EQ(summary.commonDefeat, (DefeatCause{.enemy = "m1", .defeats = 2}));
  // A tie goes to the enemy that won last; abandoned runs are no defeats.
  const std::vector<PastRun> tie =
      timed({run(0, RunEnd::lost, 1, "n1"), run(0, RunEnd::lost, 2, "n2"),
             run(0, RunEnd::abandoned, 1, "n1")});
  EXPECT_EQ(summarizeRuns(tie, kToday).commonDefeat, (DefeatCause{.enemy = "n2", .defeats = 1}));
  EXPECT_EQ(summarizeRuns(timed({run(0, RunEnd::won, 6)}), kToday).commonDefeat, std::nullopt);
}

TEST(RecordsSummary, TodaysDailyBestIsAWinFirstThenTheFloorThenGold) {
  std::vector<PastRun> runs = timed({run(0, RunEnd::won, 6), run(0, RunEnd::lost, 5),
                                     run(0, RunEnd::lost, 5), run(0, RunEnd::lost, 2)});
  for (PastRun& r : runs) {
    r.daily = true;
  }
  runs[0].started -= kDay;  // yesterday's daily, won
  runs[1].gold = 10;
  runs[2].gold = 30;
  const DailyRecord daily = summarizeRuns(runs, kToday).daily;
  EXPECT_EQ(daily.runs, 4);
  EXPECT_EQ(daily.wins, 1);
  ASSERT_TRUE(daily.todaysBest);
  EXPECT_EQ(*daily.todaysBest, runs[2]);
  // The next day has no attempt yet.
  EXPECT_EQ(summarizeRuns(runs, kToday + kDay).daily.todaysBest, std::nullopt);
}

TEST(RecordsSummary, ListsTheLastRunsNewestFirstAndChartsTheLatestOldestFirst) {
  std::vector<PastRun> many;
  for (int i = 0; i < 45; ++i) {
    many.push_back(run(i % 5, i % 3 == 0 ? RunEnd::won : RunEnd::lost, 1 + i % 6));
  }
  many = timed(many);
  const RecordsSummary summary = summarizeRuns(many, kToday);
  ASSERT_EQ(summary.lastRuns.size(), kLastRuns);
  EXPECT_EQ(summary.lastRuns.front(), many.back());
  EXPECT_EQ(summary.lastRuns.back(), many[many.size() - kLastRuns]);
  ASSERT_EQ(summary.charted.size(), kChartedRuns);
  EXPECT_EQ(summary.charted.front(), many[many.size() - kChartedRuns]);
  EXPECT_EQ(summary.charted.back(), many.back());
}

TEST(RecordsSummary, AnEmptyHistoryHasNoFigures) {
  const RecordsSummary summary = summarizeRuns({}, kToday);
  EXPECT_EQ(summary.runs, 0);
  EXPECT_TRUE(summary.presets.empty());
  EXPECT_TRUE(summary.bosses.empty());
  EXPECT_EQ(summary.commonDefeat, std::nullopt);
  EXPECT_EQ(summary.daily, DailyRecord{});
  EXPECT_TRUE(summary.lastRuns.empty());
  EXPECT_TRUE(summary.charted.empty());
}

}  // namespace
}  // namespace saikoro
