#include "app/history/achievements.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <set>

#include "core/challenge.hpp"
#include "core/compendium.hpp"
#include "core/game_data.hpp"

namespace saikoro {
namespace {

using Runs = std::span<const PastRun>;

constexpr std::int64_t kSecondsPerDay = 86400;

bool won(const PastRun& run) {
  return run.end == RunEnd::won;
}

template <typename Predicate>
int countOf(Runs runs, Predicate counts) {
  return static_cast<int>(std::count_if(runs.begin(), runs.end(), counts));
}

// 1 when a run satisfies `reaches`, else 0: a goal one run reaches.
template <typename Predicate>
int anyRun(Runs runs, Predicate reaches) {
  return std::any_of(runs.begin(), runs.end(), reaches) ? 1 : 0;
}

template <typename Value>
int bestOf(Runs runs, Value value) {
  int best = 0;
  for (const PastRun& run : runs) {
    best = std::max(best, value(run));
  }
  return best;
}

template <typename Value>
int sumOf(Runs runs, Value value) {
  long long sum = 0;
  for (const PastRun& run : runs) {
    sum += value(run);
  }
  return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// How many different values `key` gives the won runs, among those below
// `count` (a position in a table of the game).
template <std::size_t count, typename Key>
int distinctWins(Runs runs, Key key) {
  std::bitset<count> seen;
  for (const PastRun& run : runs) {
    const std::optional<int> k = key(run);
    if (won(run) && k && *k >= 0 && *k < static_cast<int>(count)) {
      seen.set(static_cast<std::size_t>(*k));
    }
  }
  return static_cast<int>(seen.count());
}

// The most wins in a row; any other end breaks the row, as in the records.
int bestWinStreak(Runs runs) {
  int streak = 0;
  int best = 0;
  for (const PastRun& run : runs) {
    streak = won(run) ? streak + 1 : 0;
    best = std::max(best, streak);
  }
  return best;
}

// The most UTC days in a row on each of which a daily run was won.
int bestDailyStreak(Runs runs) {
  std::set<std::int64_t> days;
  for (const PastRun& run : runs) {
    if (run.daily && won(run)) {
      days.insert(run.started / kSecondsPerDay);
    }
  }
  int streak = 0;
  int best = 0;
  std::optional<std::int64_t> previous;
  for (const std::int64_t day : days) {
    streak = previous && day == *previous + 1 ? streak + 1 : 1;
    best = std::max(best, streak);
    previous = day;
  }
  return best;
}

int highestLevelWon(const PlayRecord& played) {
  return bestOf(played.runs, [](const PastRun& run) { return won(run) ? run.challengeLevel : 0; });
}

int wins(const PlayRecord& played) {
  return countOf(played.runs, won);
}

int bestStop(const PlayRecord& played) {
  return bestOf(played.runs, [](const PastRun& run) { return run.tally.bestStop; });
}

int winStreak(const PlayRecord& played) {
  return bestWinStreak(played.runs);
}

int dailyStreak(const PlayRecord& played) {
  return bestDailyStreak(played.runs);
}

constexpr int kPresets = static_cast<int>(dicePresets.size());
constexpr int kBosses = static_cast<int>(bosses.size());
constexpr int kSkills = static_cast<int>(skills.size());

const std::array<AchievementGoal, 21> kGoals{{
    {"firstWin", SAIKORO_TEXT("achievement", "🏆 はじめての勝利"),
     SAIKORO_TEXT("achievement", "ランを1回クリアする"), 1, wins},
    {"tenWins", SAIKORO_TEXT("achievement", "🏅 歴戦の勇者"),
     SAIKORO_TEXT("achievement", "ランを通算{}回クリアする"), 10, wins},
    {"winStreak", SAIKORO_TEXT("achievement", "🔗 三連勝"),
     SAIKORO_TEXT("achievement", "{}回続けてランをクリアする"), 3, winStreak},
    {"everyPreset", SAIKORO_TEXT("achievement", "🎲 全プリセット制覇"),
     SAIKORO_TEXT("achievement", "{}つのプリセットすべてでランをクリアする"), kPresets,
     [](const PlayRecord& played) {
       return distinctWins<dicePresets.size()>(
           played.runs, [](const PastRun& run) { return std::optional(run.preset); });
     }},
    {"everySkill", SAIKORO_TEXT("achievement", "✨ スキルの達人"),
     SAIKORO_TEXT("achievement", "{}つの初期スキルすべてでランをクリアする"), kSkills,
     [](const PlayRecord& played) {
       return distinctWins<skills.size()>(played.runs, [](const PastRun& run) {
         return run.skill ? std::optional(static_cast<int>(*run.skill)) : std::nullopt;
       });
     }},
    {"everyBoss", SAIKORO_TEXT("achievement", "👾 ボスハンター"),
     SAIKORO_TEXT("achievement", "{}体のボスすべてを倒す"), kBosses,
     [](const PlayRecord& played) {
       return distinctWins<bosses.size()>(played.runs,
                                          [](const PastRun& run) { return run.tally.boss; });
     }},
    {"level1", SAIKORO_TEXT("achievement", "🔥 挑戦者"),
     SAIKORO_TEXT("achievement", "挑戦レベル{}以上でランをクリアする"), 1, highestLevelWon},
    {"level5", SAIKORO_TEXT("achievement", "🔥 熟練の挑戦者"),
     SAIKORO_TEXT("achievement", "挑戦レベル{}以上でランをクリアする"), 5, highestLevelWon},
    {"level10", SAIKORO_TEXT("achievement", "👑 頂点"),
     SAIKORO_TEXT("achievement", "挑戦レベル{}でランをクリアする"), kMaxChallengeLevel,
     highestLevelWon},
    {"noPurchaseWin", SAIKORO_TEXT("achievement", "👛 買い物なし"),
     SAIKORO_TEXT("achievement", "ショップで何も買わずにランをクリアする"), 1,
     [](const PlayRecord& played) {
       return anyRun(played.runs, [](const PastRun& run) {
         return won(run) && run.fullTally && run.tally.purchases == 0;
       });
     }},
    {"noBustWin", SAIKORO_TEXT("achievement", "🎯 ノーバースト"),
     SAIKORO_TEXT("achievement", "一度もバーストせずにランをクリアする"), 1,
     [](const PlayRecord& played) {
       return anyRun(played.runs,
                     [](const PastRun& run) { return won(run) && run.tally.busts == 0; });
     }},
    {"flawlessBoss", SAIKORO_TEXT("achievement", "🛡️ 無傷のボス戦"),
     SAIKORO_TEXT("achievement", "HPを1も減らさずにボスを倒す"), 1,
     [](const PlayRecord& played) {
       return anyRun(played.runs, [](const PastRun& run) {
         return won(run) && run.fullTally && run.tally.bossHpLost == 0;
       });
     }},
    {"stop50", SAIKORO_TEXT("achievement", "💥 会心の一撃"),
     SAIKORO_TEXT("achievement", "1回のSTOPで{}ダメージを与える"), 50, bestStop},
    {"stop100", SAIKORO_TEXT("achievement", "💥 百の一撃"),
     SAIKORO_TEXT("achievement", "1回のSTOPで{}ダメージを与える"), 100, bestStop},
    {"richWin", SAIKORO_TEXT("achievement", "💰 大金持ち"),
     SAIKORO_TEXT("achievement", "{}G以上を持ってランをクリアする"), 100,
     [](const PlayRecord& played) {
       return bestOf(played.runs, [](const PastRun& run) { return won(run) ? run.gold : 0; });
     }},
    {"firstDaily", SAIKORO_TEXT("achievement", "📅 今日の勝者"),
     SAIKORO_TEXT("achievement", "デイリーランをクリアする"), 1,
     [](const PlayRecord& played) {
       return anyRun(played.runs, [](const PastRun& run) { return run.daily && won(run); });
     }},
    {"dailyStreak", SAIKORO_TEXT("achievement", "📅 毎日の習慣"),
     SAIKORO_TEXT("achievement", "{}日続けてデイリーランをクリアする"), 3, dailyStreak},
    {"itemUser", SAIKORO_TEXT("achievement", "🧰 道具使い"),
     SAIKORO_TEXT("achievement", "アイテムを通算{}回使う"), 50,
     [](const PlayRecord& played) {
       return sumOf(played.runs, [](const PastRun& run) { return run.tally.itemsUsed; });
     }},
    {"roller", SAIKORO_TEXT("achievement", "🎲 転がし屋"),
     SAIKORO_TEXT("achievement", "通算{}回ROLLする"), 1000,
     [](const PlayRecord& played) {
       return sumOf(played.runs, [](const PastRun& run) { return run.tally.rolls; });
     }},
    {"regular", SAIKORO_TEXT("achievement", "🚪 常連"),
     SAIKORO_TEXT("achievement", "ランを通算{}回、勝つか負けるまで遊ぶ"), 50,
     [](const PlayRecord& played) {
       return countOf(played.runs, [](const PastRun& run) { return run.end != RunEnd::abandoned; });
     }},
    {"everyEntry", SAIKORO_TEXT("achievement", "📚 図鑑コンプリート"),
     SAIKORO_TEXT("achievement", "図鑑の{}項目すべてに出会う"),
     static_cast<int>(compendiumEntries().size()),
     [](const PlayRecord& played) { return played.compendiumMet; }},
}};

}  // namespace

std::span<const AchievementGoal> achievementGoals() {
  return kGoals;
}

std::string achievementHow(const AchievementGoal& goal, const TextLanguage& language) {
  return saidIn(language, "achievement", goal.how, goal.target);
}

std::vector<AchievementProgress> achievementProgress(const PlayRecord& played) {
  std::vector<AchievementProgress> all;
  all.reserve(kGoals.size());
  for (const AchievementGoal& goal : kGoals) {
    all.push_back({&goal, std::clamp(goal.progress(played), 0, goal.target)});
  }
  return all;
}

std::vector<const AchievementGoal*> newlyReached(const PlayRecord& before,
                                                 const PlayRecord& after) {
  std::vector<const AchievementGoal*> reached;
  for (const AchievementGoal& goal : kGoals) {
    if (goal.progress(after) >= goal.target && goal.progress(before) < goal.target) {
      reached.push_back(&goal);
    }
  }
  return reached;
}

}  // namespace saikoro
