#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/history/past_run.hpp"
#include "core/text_language.hpp"

namespace saikoro {

// A goal beyond winning, reached by play. Whether it is reached follows
// from the run history alone, so a goal added to the table later is granted
// from the past runs that reached it. Seeded and daily runs count as any
// other.
struct AchievementGoal {
  std::string_view id;    // stable, for names in the screens and tests
  std::string_view name;  // marked SAIKORO_TEXT("achievement", …)
  std::string_view how;   // how to reach it; "{}" stands for the target
  int target = 1;         // the progress that reaches it
  // How far the runs (oldest first) have come towards the target; more
  // than the target is as good as the target.
  int (*progress)(std::span<const PastRun> runs) = nullptr;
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

// Every goal with the progress of `runs` (oldest first), in table order.
std::vector<AchievementProgress> achievementProgress(std::span<const PastRun> runs);

// The goals that `latest`, ended after `before` (oldest first), reached
// first: what is announced at that run's end.
std::vector<const AchievementGoal*> newlyReached(std::span<const PastRun> before,
                                                 const PastRun& latest);

}  // namespace saikoro
