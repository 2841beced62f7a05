// The achievements, read off histories of known runs: each goal's progress
// from its rows (an old row without the counts it needs reaches nothing),
// the goals a run reaches first, and how to reach each with its target.
#include "app/history/achievements.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/history/compendium_record.hpp"
#include "core/compendium.hpp"

#include "core/compendium.hpp"

namespace saikoro {
namespace {

constexpr std::int64_t kDay = 86400;

PastRun run(RunEnd end) {
  PastRun past;
  past.end = end;
  past.enemy = "n1";
  return past;
}

PastRun win() {
  return run(RunEnd::won);
}

PastRun loss() {
  return run(RunEnd::lost);
}

PastRun abandoned() {
  return run(RunEnd::abandoned);
}

template <typename Change>
PastRun with(PastRun past, Change change) {
  change(past);
  return past;
}

PastRun onPreset(PastRun past, int preset) {
  return with(past, [preset](PastRun& r) { r.preset = preset; });
}

PastRun atLevel(PastRun past, int level) {
  return with(past, [level](PastRun& r) { r.challengeLevel = level; });
}

PastRun daily(PastRun past, std::int64_t day) {
  return with(past, [day](PastRun& r) {
    r.daily = true;
    r.started = day * kDay + 3600;
  });
}

// A row kept before the history counted purchases, items and blows.
PastRun old(PastRun past) {
  return with(past, [](PastRun& r) { r.fullTally = false; });
}

int progressOf(const std::vector<PastRun>& runs, std::string_view id) {
  for (const AchievementProgress& p : achievementProgress({runs})) {
    if (p.goal->id == id) {
      return p.progress;
    }
  }
  ADD_FAILURE() << "no goal " << id;
  return -1;
}

TEST(Achievements, EachGoalsProgressFollowsFromTheRows) {
  const auto bought = [](int n) { return [n](PastRun& r) { r.tally.purchases = n; }; };
  const auto bossLost = [](std::optional<int> n) {
    return [n](PastRun& r) { r.tally.bossHpLost = n; };
  };
  const auto stop = [](int n) { return [n](PastRun& r) { r.tally.bestStop = n; }; };
  const auto gold = [](int n) { return [n](PastRun& r) { r.gold = n; }; };
  const auto boss = [](int n) { return [n](PastRun& r) { r.tally.boss = n; }; };
  const auto skill = [](std::optional<SkillType> s) { return [s](PastRun& r) { r.skill = s; }; };
  struct Case {
    const char* name;
    std::vector<PastRun> runs;
    std::string_view goal;
    int progress;
  };
  const std::vector<Case> cases{
      {"no win yet", {loss(), abandoned()}, "firstWin", 0},
      {"a first win", {loss(), win()}, "firstWin", 1},
      {"wins counted to ten", {win(), loss(), win(), win()}, "tenWins", 3},
      {"a row of wins broken by a loss", {win(), win(), loss(), win(), win()}, "winStreak", 2},
      {"a row of wins broken by a run left", {win(), abandoned(), win()}, "winStreak", 1},
      {"three wins in a row", {loss(), win(), win(), win(), loss()}, "winStreak", 3},
      {"presets won, a loss not",
       {onPreset(win(), 0), onPreset(win(), 2), onPreset(win(), 2), onPreset(loss(), 3)},
       "everyPreset",
       2},
      {"starting skills won with",
       {with(win(), skill(SkillType::safety)), with(win(), skill(std::nullopt)),
        with(win(), skill(SkillType::calculator)), with(loss(), skill(SkillType::lastStand))},
       "everySkill",
       2},
      {"bosses beaten, one met in a lost run not",
       {with(win(), boss(0)), with(win(), boss(3)), with(loss(), boss(1))},
       "everyBoss",
       2},
      {"level 6 won reaches level 1", {atLevel(win(), 6)}, "level1", 1},
      {"level 6 won reaches level 5", {atLevel(win(), 6)}, "level5", 5},
      {"level 6 won is 6 of 10", {atLevel(win(), 6)}, "level10", 6},
      {"level 10 lost", {atLevel(loss(), 10), atLevel(win(), 2)}, "level10", 2},
      {"level 10 won", {atLevel(win(), 10)}, "level10", 10},
      {"a win without buying", {with(win(), bought(0))}, "noPurchaseWin", 1},
      {"a win with a purchase", {with(win(), bought(1))}, "noPurchaseWin", 0},
      {"a loss without buying", {with(loss(), bought(0))}, "noPurchaseWin", 0},
      {"an old win, purchases unknown", {old(with(win(), bought(0)))}, "noPurchaseWin", 0},
      {"a win without a bust", {win()}, "noBustWin", 1},
      {"a win with a bust", {with(win(), [](PastRun& r) { r.tally.busts = 1; })}, "noBustWin", 0},
      {"an old win without a bust", {old(win())}, "noBustWin", 1},
      {"the boss beaten unhurt", {with(win(), bossLost(0))}, "flawlessBoss", 1},
      {"the boss beaten with a scratch", {with(win(), bossLost(3))}, "flawlessBoss", 0},
      {"unhurt, then felled by the boss", {with(loss(), bossLost(0))}, "flawlessBoss", 0},
      {"an old win, its blows unknown", {old(with(win(), bossLost(0)))}, "flawlessBoss", 0},
      {"the best STOP towards 100", {with(loss(), stop(70)), with(win(), stop(40))}, "stop100", 70},
      {"a STOP over 100", {with(abandoned(), stop(130))}, "stop100", 100},
      {"a STOP over 50", {with(loss(), stop(60))}, "stop50", 50},
      {"gold held at a win", {with(win(), gold(80)), with(loss(), gold(300))}, "richWin", 80},
      {"a daily win", {daily(loss(), 5), win(), daily(win(), 6)}, "firstDaily", 1},
      {"no daily win", {daily(loss(), 5), win()}, "firstDaily", 0},
      {"daily wins on days apart",
       {daily(win(), 1), daily(win(), 2), daily(win(), 4), daily(win(), 5), daily(win(), 6)},
       "dailyStreak",
       3},
      {"a day's daily lost breaks the days",
       {daily(win(), 1), daily(win(), 2), daily(loss(), 3), daily(win(), 4)},
       "dailyStreak",
       2},
      {"two daily wins on one day are one day",
       {daily(win(), 8), daily(win(), 8), daily(win(), 9)},
       "dailyStreak",
       2},
      {"daily wins two days apart", {daily(win(), 1), win(), daily(win(), 3)}, "dailyStreak", 1},
      {"items used add up",
       {with(loss(), [](PastRun& r) { r.tally.itemsUsed = 20; }),
        with(abandoned(), [](PastRun& r) { r.tally.itemsUsed = 25; })},
       "itemUser",
       45},
      {"rolls add up, then stop at the target",
       {with(loss(), [](PastRun& r) { r.tally.rolls = 700; }),
        with(win(), [](PastRun& r) { r.tally.rolls = 700; })},
       "roller",
       1000},
      {"runs played to their end", {win(), loss(), abandoned(), loss()}, "regular", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progressOf(c.runs, c.goal), c.progress) << c.name;
  }
}

TEST(Achievements, AnEmptyHistoryReachesNothingAndListsEveryGoalOnce) {
  const std::vector<AchievementProgress> none = achievementProgress({});
  ASSERT_EQ(none.size(), achievementGoals().size());
  std::set<std::string_view> ids;
  for (const AchievementProgress& p : none) {
    EXPECT_FALSE(p.reached()) << p.goal->id;
    EXPECT_EQ(p.progress, 0) << p.goal->id;
    EXPECT_GE(p.goal->target, 1) << p.goal->id;
    ids.insert(p.goal->id);
  }
  EXPECT_EQ(ids.size(), none.size());
}

TEST(Achievements, ARunAnnouncesTheGoalsItReachedFirst) {
  const std::vector<PastRun> before{loss(), with(win(), [](PastRun& r) {
                                      r.tally.purchases = 2;
                                      r.tally.busts = 1;
                                    })};
  const PastRun streak = with(atLevel(win(), 1), [](PastRun& r) {
    r.tally.purchases = 0;
    r.tally.busts = 4;
  });
  std::vector<std::string_view> announced;
  std::vector<PastRun> after = before;
  after.push_back(streak);
  for (const AchievementGoal* goal : newlyReached({before}, {after})) {
    announced.push_back(goal->id);
  }
  // The first win was reached before; a win at level 1 without buying now.
  EXPECT_EQ(announced, (std::vector<std::string_view>{"level1", "noPurchaseWin"}));

  // Reached once, announced once: a later run like it reaches nothing new.
  std::vector<PastRun> later = after;
  later.push_back(loss());
  std::vector<PastRun> again = later;
  again.push_back(streak);
  EXPECT_TRUE(newlyReached({later}, {again}).empty());
  // The compendium's entries met count as the runs do.
  const int entries = static_cast<int>(compendiumEntries().size());
  const auto met = [&](int before, int after) {
    std::vector<std::string_view> ids;
    for (const AchievementGoal* goal : newlyReached({later, before}, {later, after})) {
      ids.push_back(goal->id);
    }
    return ids;
  };
  EXPECT_EQ(met(entries - 1, entries), (std::vector<std::string_view>{"everyEntry"}));
  EXPECT_TRUE(met(entries - 2, entries - 1).empty());
}

// What the compendium had met before a run: an entry only that run met
// drops out, one another run met too stays.
TEST(Achievements, TheCompendiumBeforeARunLeavesOutWhatOnlyItMet) {
  Discoveries first;
  first.met.set(0);
  first.met.set(1);
  Discoveries last;
  last.met.set(1);
  last.met.set(2);
  CompendiumRecord record;
  record.add(first);
  record.add(last);
  EXPECT_EQ(record.metEntries(), 3);
  EXPECT_EQ(record.metEntriesWithout(last), 2);
  EXPECT_EQ(record.metEntriesWithout(first), 2);
}

TEST(Achievements, HowToReachAGoalSaysItsTarget) {
  const std::vector<AchievementProgress> goals = achievementProgress({});
  const auto how = [&goals](std::string_view id) {
    const auto found = std::find_if(goals.begin(), goals.end(), [id](const AchievementProgress& p) {
      return p.goal->id == id;
    });
    return found == goals.end() ? std::string("(none)")
                                : achievementHow(*found->goal, sourceLanguage());
  };
  EXPECT_EQ(how("stop100"), "1回のSTOPで100ダメージを与える");
  EXPECT_EQ(how("level10"), "挑戦レベル10でランをクリアする");
  EXPECT_EQ(how("firstWin"), "ランを1回クリアする");
}

}  // namespace
}  // namespace saikoro
