/*
 * Follows the start of a battle: which enemy a floor gets, what the log says, and what carries
 * over from the battle before. Floors 1 to 5 have fixed enemies, while floor 6 uses one random
 * number to pick its boss. startBattle is called directly or reached through bossPrepHeal and
 * leaveShop. When foresight needs a face, its numbers are consumed after the boss draw, so the
 * tests must queue them in that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progress_helpers.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

class FloorsTest : public ProgressTest {
 protected:
  // A state on `floor` just before its battle starts.
  GameState onFloor(int floor) const {
    // The shop view differs from the battle view, so a test can see that the battle really began.
    return freshRun().copyWith({.view = ViewState::shop, .floor = floor});
  }
};

TEST_F(FloorsTest, FloorsOneToFiveMeetTheirFixedEnemiesWithoutDrawing) {
  struct Case {
    int floor;
    std::string_view id;
    std::string_view name;
    int hp;
    int attack;
    bool isMidBoss;
  };
  // Floors 3 and 5 hold the mid-bosses; no numbers are queued because these enemies are looked up
  // by floor.
  const Case cases[] = {
      {1, "n1", "序盤A", 15, 5, false},    {2, "n2", "序盤B", 20, 5, false},
      {3, "m1", "中ボス", 40, 9, true},    {4, "n4", "中盤B", 30, 7, false},
      {5, "m2", "強中ボス", 45, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    const EnemyState enemy = engine().enemyForFloor(c.floor);
    // Hit points appear twice because current and maximum start equal. Mid-bosses do not count as
    // bosses, so the flag before isMidBoss stays false and there is no ability.
    EXPECT_EQ(enemy,
              (EnemyState{c.id, c.name, c.hp, c.hp, c.attack, false, c.isMidBoss, std::nullopt}));
  }
}

TEST_F(FloorsTest, TheFloorSixBossIsDrawnFromTheBossTable) {
  // The draw is used directly as an index into bosses, so 0 to 3 reach four different entries.
  for (int drawn = 0; drawn < 4; ++drawn) {
    draws({drawn});
    const EnemyState boss = engine().enemyForFloor(6);
    const EnemyTemplate& listed = bosses[static_cast<std::size_t>(drawn)];
    EXPECT_EQ(boss, (EnemyState{listed.id, listed.name, listed.hp, listed.hp, listed.attack, true,
                                false, listed.ability}));
  }
}

TEST_F(FloorsTest, BattleStartLinesNameTheKindOfEnemy) {
  EXPECT_THAT(newLines(onFloor(4), engine().startBattle(onFloor(4))),
              ElementsAre("⚔️ BATTLE START：敵「中盤B」"));
  EXPECT_THAT(newLines(onFloor(3), engine().startBattle(onFloor(3))),
              ElementsAre("⚔️ BATTLE START：敵「中ボス」（中ボス）"));
  // Floor 6 needs a number for its boss; 1 picks the second entry. Floors 3 and 4 above needed
  // none.
  draws({1});
  EXPECT_THAT(
      newLines(onFloor(6), engine().startBattle(onFloor(6))),
      ElementsAre("⚔️ BATTLE START：敵「回避型」（BOSS）",
                  "🧠 能力（要約）：回避率あり（高ダメほど回避率上昇）"));
}

TEST_F(FloorsTest, ANewBattleKeepsTimedEffectsAndAForeseenFaceButNothingElse) {
  const Effects effects{{EventEffectType::vulnerable, 2}, {EventEffectType::foresight, 1}};
  // Sets many flags to values unlike those of a fresh battle, so one that leaks into the next
  // battle breaks the comparison below.
  const BattleFlags lastBattle = BattleFlags::initial(true, effects, 5)
                                     .copyWith({
                                         .accumulatedDamage = 9,
                                         .lastRoll = 4,
                                         .safetyNetConsumed = true,
                                         .doublerActive = true,
                                         .limitBreakActive = true,
                                         .allInActive = true,
                                         .hpBeforeTurn = 30,
                                         .safetySkillActive = true,
                                         .littleExtraActive = true,
                                         .rollCountThisBattle = 7,
                                         .boss3RollIndex = 2,
                                     });
  const GameState before =
      onFloor(2).copyWith({.battle = lastBattle,
                           .usedItemThisTurn = true,
                           .shopOffers = ShopOffers{{ItemType::doubler, {}, "倍化装置", 15}},
                           .eventState = EventState{1, true}});

  const GameState started = engine().startBattle(before);

  // Comparing with a newly built value covers the whole set of flags at once. The effects keep
  // their counts of 2 and 1, and face 5 stays foreseen, so nothing is drawn.
  EXPECT_EQ(started.battle, BattleFlags::initial(false, effects, 5));
  EXPECT_EQ(started.view, ViewState::battle);
  EXPECT_EQ(started.enemy.id, "n2");
  EXPECT_FALSE(started.usedItemThisTurn);
  EXPECT_TRUE(started.shopOffers.empty());
  EXPECT_FALSE(started.eventState.has_value());
  EXPECT_EQ(started.player, before.player);
  EXPECT_EQ(started.inventory, before.inventory);
}

TEST_F(FloorsTest, ForesightWithoutAForeseenFaceForeseesOneAfterTheStartLines) {
  // No third argument is passed, so foresight runs without a foreseen face and startBattle has to
  // find one.
  const GameState before = onFloor(6).copyWith(
      {.battle = BattleFlags::initial(false, {{EventEffectType::foresight, 2}})});
  draws({2});        // the boss comes first: 妨害型
  draws({0, 0, 4});  // foresight skips the 1s of the normal die: 1, 1, then 5

  const GameState started = engine().startBattle(before);

  // The boss takes the first queued number. Of the rest, 0 and 0 mean face 1 and are skipped, and
  // 4 gives face 5.
  EXPECT_EQ(started.battle.foresightNext, 5);
  EXPECT_THAT(newLines(before, started),
              ElementsAre("⚔️ BATTLE START：敵「妨害型」（BOSS）",
                          "🧠 能力（要約）：出目順固定（123123...）",
                          "🔮 先読み：次の出目は 5"));
}

TEST_F(FloorsTest, AForeseenFaceIsKeptWithoutDrawing) {
  // Same effect as in the test before, but face 3 is already known, so no number is queued and no
  // foresight line is logged.
  const GameState before = onFloor(4).copyWith(
      {.battle = BattleFlags::initial(false, {{EventEffectType::foresight, 2}}, 3)});
  const GameState started = engine().startBattle(before);
  EXPECT_EQ(started.battle.foresightNext, 3);
  EXPECT_THAT(newLines(before, started), ElementsAre("⚔️ BATTLE START：敵「中盤B」"));
}

TEST_F(FloorsTest, BossPreparationHealsHalfTheMaximumAndLogsTheFullAmount) {
  struct Case {
    int hp;
    int maxHp;
    int healedTo;
    const char* line;
  };
  // Half the maximum is rounded down: 45 gives 22, so 10 becomes 32. From 40 the sum of 62 is
  // capped at 45 while the log still says +22, and a maximum of 1 heals 0.
  const Case cases[] = {
      {10, 45, 32, "🛏 回復ポイント：HP+22（32/45）"},
      {40, 45, 45, "🛏 回復ポイント：HP+22（45/45）"},
      {1, 1, 1, "🛏 回復ポイント：HP+0（1/1）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const GameState before =
        onFloor(6).copyWith({.view = ViewState::bossPrep, .player = PlayerState{c.hp, c.maxHp}});
    // Healing leads straight into the boss battle in the same call, so the boss draw must be
    // queued first.
    draws({0});
    const GameState healed = engine().bossPrepHeal(before);
    EXPECT_EQ(healed.player, (PlayerState{c.healedTo, c.maxHp}));
    EXPECT_THAT(
        newLines(before, healed),
        ElementsAre(c.line, "⚔️ BATTLE START：敵「防御型」（BOSS）",
                    "🧠 能力（要約）：一定以下ダメージ無効 / 初撃軽減"));
    EXPECT_EQ(healed.view, ViewState::battle);
  }
}

TEST_F(FloorsTest, LeavingTheShopStartsTheFloorsBattle) {
  // The remaining offer shows that leaving the shop also empties it.
  const GameState shop =
      onFloor(2).copyWith({.shopOffers = ShopOffers{{ItemType::healPack, {}, "回復パック", 8}}});
  const GameState left = engine().leaveShop(shop);
  EXPECT_EQ(left.view, ViewState::battle);
  EXPECT_EQ(left.enemy.id, "n2");
  EXPECT_TRUE(left.shopOffers.empty());
}

}  // namespace
}  // namespace saikoro
