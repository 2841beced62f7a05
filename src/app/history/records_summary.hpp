#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/history/past_run.hpp"

namespace saikoro {

// One preset's results at one challenge level. Every ended run counts, an abandoned one as a run
// not won: it also ends a streak of wins.
struct PresetRecord {
  int preset = 0;
  int runs = 0;
  int wins = 0;
  int bestFloor = 0;
  int currentStreak = 0;  // wins in a row up to the latest run
  int bestStreak = 0;
  int challengeLevel = 0;

  // Wins out of runs, in percent rounded half away from zero.
  int winPercent() const;
  bool operator==(const PresetRecord&) const = default;
};

// A boss of the boss table: how often runs met it and won against it.
struct BossRecord {
  int boss = 0;  // position in the boss table
  int met = 0;
  int beaten = 0;
  bool operator==(const BossRecord&) const = default;
};

// The enemy that ended the most lost runs.
struct DefeatCause {
  std::string enemy;  // its id
  int defeats = 0;
  bool operator==(const DefeatCause&) const = default;
};

// The daily runs: today's best attempt and the count of all.
struct DailyRecord {
  std::optional<PastRun> todaysBest;  // a win first, then the floor, then gold
  int runs = 0;
  int wins = 0;
  bool operator==(const DailyRecord&) const = default;
};

// What the records screen shows, read off the history's rows.
struct RecordsSummary {
  int runs = 0;
  std::vector<PresetRecord> presets;  // presets played, in table order, each by level
  std::vector<BossRecord> bosses;     // bosses met, in table order
  std::optional<DefeatCause> commonDefeat;
  DailyRecord daily;
  std::vector<PastRun> lastRuns;  // newest first, at most kLastRuns
  std::vector<PastRun> charted;   // oldest first, at most kChartedRuns
};

inline constexpr std::size_t kLastRuns = 20;
inline constexpr std::size_t kChartedRuns = 30;

// The figures of `runs` (oldest first). `today` is a time (seconds since
// 1970-01-01 UTC) on the day whose daily run counts as today's. A tie for
// the most common cause of defeat goes to the enemy that won last.
RecordsSummary summarizeRuns(const std::vector<PastRun>& runs, std::int64_t today);

}  // namespace saikoro
