// The run's tally, step by step: a roll carried out counts, a 1 that ends
// the turn is a bust while one an item catches is not, a refused ROLL is no
// roll, and a battle counts when it starts (the first one with the starting
// skills), with the boss met.
#include "core/run_tally.hpp"

#include <gtest/gtest.h>

#include "battle_situations.hpp"
#include "core/queries.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using RunTallyTest = RuleTest;

TEST_F(RunTallyTest, CountsRollsAndTheOnesThatEndTheTurn) {
  struct Case {
    const char* name;
    BattleFlagsChanges flags;
    int face;  // position on the normal die: 0 is the 1
    RunTally tally;
  };
  const std::vector<Case> cases{
      {"a four", {}, 3, {.battles = 0, .boss = {}, .rolls = 1, .busts = 0}},
      {"a one", {}, 0, {.battles = 0, .boss = {}, .rolls = 1, .busts = 1}},
      {"a one the safety net catches",
       {.safetyNetActive = true},
       0,
       {.battles = 0, .boss = {}, .rolls = 1, .busts = 0}},
      {"a one the limit break catches",
       {.safetyNetActive = true, .safetyNetConsumed = true, .limitBreakActive = true},
       0,
       {.battles = 0, .boss = {}, .rolls = 1, .busts = 0}},
  };
  for (const Case& c : cases) {
    const GameState before = withFlags(freshRun(), c.flags);
    draws({c.face});
    const GameState after = engine().onRoll(before);
    EXPECT_EQ(tallyStep({}, before, after, Roll{}), c.tally) << c.name;
  }
}

TEST_F(RunTallyTest, ARefusedRollIsNoRoll) {
  // A state whose last roll was a 1, where ROLL is refused: off the battle.
  const GameState reward =
      withFlags(freshRun(), {.lastRoll = 1}).copyWith({.view = ViewState::reward});
  EXPECT_EQ(tallyStep({}, reward, reward, Roll{}), RunTally{});
}

TEST_F(RunTallyTest, CountsABattleWhenItStartsAndTheBossMet) {
  const GameState first = freshRun();
  EXPECT_EQ(tallyStep({}, first, first, SetInitialSkills{{SkillType::safety}}),
            (RunTally{.battles = 1, .boss = {}, .rolls = 0, .busts = 0}));
  // A step within a battle starts none.
  EXPECT_EQ(tallyStep({}, first, first, Stop{}), RunTally{});

  const GameState prep = first.copyWith({.view = ViewState::bossPrep});
  const GameState boss = prep.copyWith({.view = ViewState::battle, .enemy = *enemyById("boss3")});
  EXPECT_EQ(tallyStep({.battles = 5, .boss = {}, .rolls = 0, .busts = 0}, prep, boss, BossHeal{}),
            (RunTally{.battles = 6, .boss = 2, .rolls = 0, .busts = 0}));
  const GameState midBoss = prep.copyWith({.view = ViewState::battle, .enemy = *enemyById("m1")});
  EXPECT_EQ(tallyStep({}, prep, midBoss, LeaveShop{}),
            (RunTally{.battles = 1, .boss = {}, .rolls = 0, .busts = 0}));
}

}  // namespace
}  // namespace saikoro
