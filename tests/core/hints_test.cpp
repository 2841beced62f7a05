// The situations a new player is told about: each comes in the state that
// shows it, the most pressing first; a bust only from the ROLL that busted.
#include "core/hints.hpp"

#include <gtest/gtest.h>

#include "battle_situations.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using HintsTest = RuleTest;

TEST_F(HintsTest, EachSituationComesInTheStateThatShowsIt) {
  const GameState battle = freshRun();
  struct Case {
    const char* name;
    GameState next;
    std::vector<Hint> hints;
  };
  const std::vector<Case> cases{
      {"the first battle", battle, {Hint::battle}},
      {"an item held",
       battle.copyWith({.inventory = Inventory{{ItemType::healPack, 1}}}),
       {Hint::item, Hint::battle}},
      {"an item used up",
       battle.copyWith({.inventory = Inventory{{ItemType::healPack, 0}}}),
       {Hint::battle}},
      {"a boss",
       battle.copyWith({.enemy = *enemyById("boss1", engine().balance())}),
       {Hint::boss, Hint::battle}},
      {"a mid-boss",
       battle.copyWith({.enemy = *enemyById("m1", engine().balance())}),
       {Hint::battle}},
      {"the hit points at 0 with an item",
       battle.copyWith({.inventory = Inventory{{ItemType::rerollToken, 1}}, .pendingDeath = true}),
       {Hint::pendingDeath, Hint::item, Hint::battle}},
      {"the shop", battle.copyWith({.view = ViewState::shop}), {Hint::shop}},
      {"an event", battle.copyWith({.view = ViewState::event}), {Hint::event}},
      {"a reward", battle.copyWith({.view = ViewState::reward}), {}},
      {"the boss's preparation", battle.copyWith({.view = ViewState::bossPrep}), {}},
      {"the run's end",
       battle.copyWith({.view = ViewState::runEnd, .outcome = RunOutcome::lose}),
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hintsFor(battle, c.next, std::nullopt, engine().balance()), c.hints) << c.name;
  }
}

TEST_F(HintsTest, ABustComesOnlyFromTheRollThatBusted) {
  struct Case {
    const char* name;
    BattleFlagsChanges flags;
    int face;  // position on the normal die: 0 is the 1
    bool bust;
  };
  const std::vector<Case> cases{
      {"a four", {}, 3, false},
      {"a one", {}, 0, true},
      {"a one the safety net catches", {.safetyNetActive = true}, 0, false},
  };
  for (const Case& c : cases) {
    const GameState before = withFlags(freshRun(), c.flags);
    draws({c.face});
    const GameState after = engine().onRoll(before);
    const std::vector<Hint> hints = hintsFor(before, after, Roll{}, engine().balance());
    EXPECT_EQ(!hints.empty() && hints.front() == Hint::bust, c.bust) << c.name;
    // The same state shown again (a screen's first) is no new bust.
    EXPECT_EQ(hintsFor(after, after, std::nullopt, engine().balance()), std::vector{Hint::battle})
        << c.name;
  }
}

}  // namespace
}  // namespace saikoro
