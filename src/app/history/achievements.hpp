#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/history/past_run.hpp"
#include "core/text_language.hpp"

namespace saikoro {

// What the goals read of the run history: the ended runs, oldest first,
// and how many compendium entries some run has met.
struct PlayRecord {
  std::span<const PastRun> runs;
  int compendiumMet = 0;
};

// A goal beyond winning, reached by play. Whether it is reached follows
// from the run history alone, so a goal added to the table later is granted
// from the past runs that reached it. Seeded and daily runs count as any
// other.
struct AchievementGoal {
  std::string_view id;    // stable, for names in the screens and tests
  std::string_view name;  // marked SAIKORO_TEXT("achievement", …)
  std::string_view how;   // how to reach it; "{}" stands for the target
  int target = 1;         // the progress that reaches it
  // How far play has come towards the target; more than the target is as
  // good as the target.
  int (*progress)(const PlayRecord& played) = nullptr;
};

// Every goal, in the order the achievements screen lists them.
std::span<const AchievementGoal> achievementGoals();

// How to reach `goal`, in `language`, with its target.
std::string achievementHow(const AchievementGoal& goal, const TextLanguage& language);

struct AchievementProgress {
  const AchievementGoal* goal = nullptr;
  int progress = 0;  // from 0 to the goal's target

  bool reached() const { return progress >= goal->target; }
};

// Every goal with the progress of `played`, in table order.
std::vector<AchievementProgress> achievementProgress(const PlayRecord& played);

// The goals reached `after` a run and not `before` it: what is announced at
// that run's end.
std::vector<const AchievementGoal*> newlyReached(const PlayRecord& before, const PlayRecord& after);

}  // namespace saikoro
