#include "app/history/records_summary.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <tuple>

#include "core/challenge.hpp"
#include "core/game_data.hpp"

namespace saikoro {
namespace {

std::chrono::sys_days utcDay(std::int64_t time) {
  using namespace std::chrono;
  // Rounds down, not towards zero, so a time of -1 falls on 1969-12-31.
  return floor<days>(sys_seconds{seconds{time}});
}

bool won(const PastRun& run) {
  return run.end == RunEnd::won;
}

// Which of two attempts at the same daily run went further.
bool better(const PastRun& a, const PastRun& b) {
  // Compared left to right: a win on floor 3 beats a loss on floor 9, and gold counts only on the
  // same floor.
  return std::tuple(won(a), a.floor, a.gold) > std::tuple(won(b), b.floor, b.gold);
}

void count(PresetRecord& record, const PastRun& run) {
  ++record.runs;
  record.bestFloor = std::max(record.bestFloor, run.floor);
  if (won(run)) {
    ++record.wins;
    ++record.currentStreak;
    record.bestStreak = std::max(record.bestStreak, record.currentStreak);
  } else {
    record.currentStreak = 0;
  }
}

void count(DailyRecord& daily, const PastRun& run, std::chrono::sys_days today) {
  ++daily.runs;
  daily.wins += won(run) ? 1 : 0;
  // The day a run started decides, even if it ended after midnight UTC. An equal later attempt
  // does not replace the best.
  if (utcDay(run.started) == today && (!daily.todaysBest || better(run, *daily.todaysBest))) {
    daily.todaysBest = run;
  }
}

std::optional<DefeatCause> commonDefeat(const std::vector<PastRun>& runs) {
  std::map<std::string, int> defeats;
  std::optional<DefeatCause> most;
  for (const PastRun& run : runs) {
    if (run.end != RunEnd::lost) {
      continue;
    }
    const int n = ++defeats[run.enemy];
    // `>=` lets the later enemy take a tie: losses to a, b, b, a leave a with 2.
    if (!most || n >= most->defeats) {
      most = DefeatCause{run.enemy, n};
    }
  }
  return most;
}

}  // namespace

int PresetRecord::winPercent() const {
  // Without runs the division would be 0 / 0. One win in 8 runs is 12.5, given as 13.
  return runs == 0 ? 0 : static_cast<int>(std::round(100.0 * wins / runs));
}

RecordsSummary summarizeRuns(const std::vector<PastRun>& runs, std::int64_t today) {
  RecordsSummary summary;
  summary.runs = static_cast<int>(runs.size());
  // One record per preset and level, the levels of a preset together.
  constexpr std::size_t kLevels = kMaxChallengeLevel + 1;
  std::vector<PresetRecord> presets(dicePresets.size() * kLevels);
  std::vector<BossRecord> bossRecords(bosses.size());
  const std::chrono::sys_days day = utcDay(today);
  for (const PastRun& run : runs) {
    if (run.preset >= 0 && run.preset < static_cast<int>(dicePresets.size())) {
      const auto level =
          static_cast<std::size_t>(std::clamp(run.challengeLevel, 0, kMaxChallengeLevel));
      count(presets[static_cast<std::size_t>(run.preset) * kLevels + level], run);
    }
    if (run.tally.boss && *run.tally.boss >= 0 &&
        *run.tally.boss < static_cast<int>(bossRecords.size())) {
      BossRecord& boss = bossRecords[static_cast<std::size_t>(*run.tally.boss)];
      ++boss.met;
      boss.beaten += won(run) ? 1 : 0;
    }
    if (run.daily) {
      count(summary.daily, run, day);
    }
  }
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (presets[i].runs > 0) {
      presets[i].preset = static_cast<int>(i / kLevels);
      presets[i].challengeLevel = static_cast<int>(i % kLevels);
      summary.presets.push_back(presets[i]);
    }
  }
  for (std::size_t i = 0; i < bossRecords.size(); ++i) {
    if (bossRecords[i].met > 0) {
      bossRecords[i].boss = static_cast<int>(i);
      summary.bosses.push_back(bossRecords[i]);
    }
  }
  summary.commonDefeat = commonDefeat(runs);
  const std::size_t last = std::min(runs.size(), kLastRuns);
  summary.lastRuns.assign(runs.rbegin(), runs.rbegin() + static_cast<std::ptrdiff_t>(last));
  const std::size_t charted = std::min(runs.size(), kChartedRuns);
  summary.charted.assign(runs.end() - static_cast<std::ptrdiff_t>(charted), runs.end());
  return summary;
}

}  // namespace saikoro
