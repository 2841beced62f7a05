// The run's tally, step by step: a roll carried out counts, a 1 that ends
// the turn is a bust while one an item catches is not, a refused ROLL is no
// roll, and a battle counts when it starts (the first one with the starting
// skills), with the boss met; purchases and items used count when the rules
// accept them, the best STOP is the damage dealt, and the hit points lost
// count from the boss's battle on.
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
    EXPECT_EQ(tallyStep({}, before, after, Roll{}, engine().balance()), c.tally) << c.name;
  }
}

TEST_F(RunTallyTest, ARefusedRollIsNoRoll) {
  // A state whose last roll was a 1, where ROLL is refused: off the battle.
  const GameState reward =
      withFlags(freshRun(), {.lastRoll = 1}).copyWith({.view = ViewState::reward});
  EXPECT_EQ(tallyStep({}, reward, reward, Roll{}, engine().balance()), RunTally{});
}

TEST_F(RunTallyTest, CountsABattleWhenItStartsAndTheBossMet) {
  const GameState first = freshRun();
  EXPECT_EQ(tallyStep({}, first, first, SetInitialSkills{{SkillType::safety}}, engine().balance()),
            (RunTally{.battles = 1, .boss = {}, .rolls = 0, .busts = 0}));
  // A step within a battle starts none.
  EXPECT_EQ(tallyStep({}, first, first, Stop{}, engine().balance()), RunTally{});

  const GameState prep = first.copyWith({.view = ViewState::bossPrep});
  const GameState boss =
      prep.copyWith({.view = ViewState::battle, .enemy = *enemyById("boss3", builtInBalance())});
  EXPECT_EQ(tallyStep({.battles = 5, .boss = {}, .rolls = 0, .busts = 0}, prep, boss, BossHeal{},
                      engine().balance()),
            (RunTally{.battles = 6, .boss = 2, .rolls = 0, .busts = 0, .bossHpLost = 0}));
  const GameState midBoss =
      prep.copyWith({.view = ViewState::battle, .enemy = *enemyById("m1", builtInBalance())});
  EXPECT_EQ(tallyStep({}, prep, midBoss, LeaveShop{}, engine().balance()),
            (RunTally{.battles = 1, .boss = {}, .rolls = 0, .busts = 0}));
}

TEST_F(RunTallyTest, CountsPurchasesAndItemUsesTheRulesAccept) {
  const GameState shop =
      freshRun().copyWith({.view = ViewState::shop,
                           .gold = 20,
                           .shopOffers = ShopOffers{{ItemType::healPack, {}, "回復パック", 8}}});
  struct Case {
    const char* name;
    GameState before;
    Action action;
    int purchases;
    int itemsUsed;
  };
  const std::vector<Case> cases{
      {"a purchase", shop, Buy{0}, 1, 0},
      {"a purchase without the gold", shop.copyWith({.gold = 3}), Buy{0}, 0, 0},
      {"a heal pack used", withHp(withItem(freshRun(), ItemType::healPack, 1), 20),
       UseItem{ItemType::healPack}, 0, 1},
      {"a heal pack not held", withHp(freshRun(), 20), UseItem{ItemType::healPack}, 0, 0},
  };
  for (const Case& c : cases) {
    const RunTally tally =
        tallyStep({}, c.before, engine().perform(c.before, c.action), c.action, engine().balance());
    EXPECT_EQ(tally.purchases, c.purchases) << c.name;
    EXPECT_EQ(tally.itemsUsed, c.itemsUsed) << c.name;
  }
}

TEST_F(RunTallyTest, KeepsTheMostDamageOneStopDealt) {
  const GameState banked = withFlags(freshRun(), {.accumulatedDamage = 30});
  const GameState sturdy = banked.copyWith({.enemy = sturdyEnemy(5)});
  EXPECT_EQ(tallyStep({}, sturdy, engine().onStop(sturdy), Stop{}, engine().balance()).bestStop,
            30);
  EXPECT_EQ(tallyStep({.boss = {}, .bestStop = 50}, sturdy, engine().onStop(sturdy), Stop{},
                      engine().balance())
                .bestStop,
            50);

  const GameState doubled = withFlags(sturdy, {.doublerActive = true});
  EXPECT_EQ(tallyStep({}, doubled, engine().onStop(doubled), Stop{}, engine().balance()).bestStop,
            60);

  // The damage dealt, not the hit points the enemy had left.
  const GameState weak = banked.copyWith({.enemy = sturdyEnemy(5, 10)});
  draws({0.9, 0.9, 0.9});
  EXPECT_EQ(tallyStep({}, weak, engine().onStop(weak), Stop{}, engine().balance()).bestStop, 30);

  const GameState evading = banked.copyWith({.enemy = bossEnemy("boss2")});
  draws({0.0});
  EXPECT_EQ(tallyStep({}, evading, engine().onStop(evading), Stop{}, engine().balance()).bestStop,
            0);

  const GameState empty = freshRun().copyWith({.enemy = sturdyEnemy(5)});
  EXPECT_EQ(
      tallyStep({}, empty, engine().perform(empty, Stop{}), Stop{}, engine().balance()).bestStop,
      0);
}

TEST_F(RunTallyTest, CountsTheHitPointsLostFromTheBossBattleOn) {
  const GameState plain = freshRun().copyWith({.enemy = sturdyEnemy(7)});
  draws({0});
  EXPECT_EQ(tallyStep({}, plain, engine().onRoll(plain), Roll{}, engine().balance()).bossHpLost,
            std::nullopt);

  const GameState boss = freshRun().copyWith({.enemy = bossEnemy("boss3")});
  const RunTally started{.battles = 6, .boss = 2, .bossHpLost = 0};
  draws({0});
  const GameState bitten = engine().onRoll(boss);
  ASSERT_LT(bitten.player.hp, boss.player.hp);
  const RunTally hurt = tallyStep(started, boss, bitten, Roll{}, engine().balance());
  EXPECT_EQ(hurt.bossHpLost, boss.player.hp - bitten.player.hp);
  // A heal gives nothing back.
  const GameState healed = withItem(bitten, ItemType::healPack, 1);
  EXPECT_EQ(tallyStep(hurt, healed, engine().perform(healed, UseItem{ItemType::healPack}),
                      UseItem{ItemType::healPack}, engine().balance())
                .bossHpLost,
            hurt.bossHpLost);
}

}  // namespace
}  // namespace saikoro
