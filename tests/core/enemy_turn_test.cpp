#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_situations.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The enemy turn follows every bust and every STOP that leaves the enemy
// standing; these tests reach it through both.
using EnemyTurnTest = RuleTest;

TEST_F(EnemyTurnTest, TheAttackIsRaisedAndLoweredThenRounded) {
  struct Case {
    const char* name;
    int attack;
    bool doubler;
    bool vulnerable;
    bool safety;
    int hp;  // with lastStand equipped
    int maxHp;
    int damage;
  };
  // The doubler multiplies by 1.5, vulnerable by 1.25, safety by 0.8 and last stand by 1.2. The
  // last row gives 10 × 1.5 × 1.25 × 0.8 × 1.2 = 18. Halves round up: 10.5 becomes 11, where
  // rounding to even would give 10. Last stand is equipped in every row but counts only at 30% HP
  // or less, so 12 of 40 triggers it and 13 of 40 does not.
  const Case cases[] = {
      {"doubler: 7.5", 5, true, false, false, 40, 40, 8},
      {"doubler: 10.5", 7, true, false, false, 40, 40, 11},
      {"vulnerable: 11.25", 9, false, true, false, 40, 40, 11},
      {"safety: 7.2", 9, false, false, true, 40, 40, 7},
      {"vulnerable and safety: 12", 12, false, true, true, 40, 40, 12},
      {"last stand at exactly 30%", 10, false, false, false, 12, 40, 12},
      {"no last stand at 32.5%", 10, false, false, false, 13, 40, 10},
      {"everything: 18", 10, true, true, true, 30, 100, 18},
  };
  for (const Case& c : cases) {
    const GameState s = withHp(
        withFlags(withSkills(freshRun().copyWith({.enemy = sturdyEnemy(c.attack)}),
                             {SkillType::lastStand}),
                  {.doublerActive = c.doubler,
                   .effects = c.vulnerable ? Effects{{EventEffectType::vulnerable, 5}} : Effects{},
                   .safetySkillActive = c.safety}),
        c.hp, c.maxHp);
    draws({0});  // a 1: bust
    const GameState r = engine().onRoll(s);
    const std::vector<std::string> lines = newLines(s, r);
    // Guards the indexing below, which reads up to lines[4]. The first two lines belong to the
    // roll, before the enemy's heading.
    ASSERT_GE(lines.size(), 5u) << c.name;
    EXPECT_EQ(lines[2], "👿 敵ターン（バースト）") << c.name;
    EXPECT_EQ(lines[3], fmt::format("💢 敵の攻撃: {}", c.damage)) << c.name;
    EXPECT_EQ(lines[4], fmt::format("❤️ プレイヤーHP: {} → {}", c.hp, c.hp - c.damage))
        << c.name;
    EXPECT_EQ(r.player.hp, c.hp - c.damage) << c.name;
  }
}

TEST_F(EnemyTurnTest, BlessingCancelsOneAttackAndLeavesWithoutATickLine) {
  // Blessing starts at 2 yet is gone after one cancelled attack, with no countdown line of its
  // own, while focus ticks from 2 to 1 as usual.
  const GameState s =
      withFlags(freshRun().copyWith({.enemy = sturdyEnemy(7)}),
                {.accumulatedDamage = 4,
                 .effects = Effects{{EventEffectType::blessing, 2}, {EventEffectType::focus, 2}}});
  const GameState blessed = engine().onStop(s);
  EXPECT_THAT(newLines(s, blessed),
              ElementsAre("🛑 STOP：BANK 4 → 確定ダメージ 5", "👾 敵HP: 999 → 994",
                          "👿 敵ターン（STOP）", "✨ 加護発動：敵の攻撃を無効化", "💢 敵の攻撃: 0",
                          "❤️ プレイヤーHP: 40 → 40", "⏳ ターン経過：バフ・デバフ更新",
                          "  集中：2T → 1T"));
  EXPECT_EQ(blessed.battle.effects, (Effects{{EventEffectType::focus, 1}}));

  // With blessing spent, the second attack lands in full: 40 - 7 = 33.
  const GameState hit = engine().onStop(withFlags(blessed, {.accumulatedDamage = 1}));
  EXPECT_EQ(hit.player.hp, 33);
}

TEST_F(EnemyTurnTest, EffectsCountDownOnceATurnInTheirOrder) {
  GameState s = withFlags(freshRun().copyWith({.enemy = sturdyEnemy(1)}),
                          {.effects = Effects{{EventEffectType::vulnerable, 2},
                                              {EventEffectType::warp, 1},
                                              {EventEffectType::focus, 3}}});
  // One entry per turn. Warp ends between the other two without disturbing their order, and the
  // fourth turn, with no effects left, doesn't even log the heading.
  const std::vector<std::vector<std::string>> ticks{
      {"⏳ ターン経過：バフ・デバフ更新", "  脆弱：2T → 1T", "  歪み：終了", "  集中：3T → 2T"},
      {"⏳ ターン経過：バフ・デバフ更新", "  脆弱：終了", "  集中：2T → 1T"},
      {"⏳ ターン経過：バフ・デバフ更新", "  集中：終了"},
      {},
  };
  for (const std::vector<std::string>& expected : ticks) {
    // Each turn builds on the state the last one left, with a bank of 1 put in again so that there
    // is something to STOP with.
    const GameState next = engine().onStop(withFlags(s, {.accumulatedDamage = 1}));
    std::vector<std::string> lines = newLines(s, next);
    lines.erase(lines.begin(), lines.begin() + 5);  // STOP, enemy HP, heading, attack, HP
    EXPECT_THAT(lines, ElementsAreArray(expected));
    s = next;
  }
  EXPECT_TRUE(s.battle.effects.empty());
}

TEST_F(EnemyTurnTest, ForesightThatLastsForeseesAFreshFaceBeforeTheAttackLine) {
  const GameState s = withFlags(freshRun().copyWith({.enemy = sturdyEnemy(5)}),
                                {.accumulatedDamage = 2,
                                 .effects = Effects{{EventEffectType::foresight, 2}},
                                 .foresightNext = 3});
  // Position 0 is a 1 and is passed over, and position 4 gives 5. That replaces the stored 3,
  // because foresight still has a turn left after this one.
  draws({0, 4});  // a 1 is redrawn: 5
  const GameState r = engine().onStop(s);
  EXPECT_THAT(newLines(s, r),
              ElementsAre("🛑 STOP：BANK 2 → 確定ダメージ 2", "👾 敵HP: 999 → 997",
                          "👿 敵ターン（STOP）", "🔮 先読み：次の出目は 5", "💢 敵の攻撃: 5",
                          "❤️ プレイヤーHP: 40 → 35", "⏳ ターン経過：バフ・デバフ更新",
                          "  先読み：2T → 1T"));
  EXPECT_EQ(r.battle.foresightNext, 5);
}

TEST_F(EnemyTurnTest, ForesightEndingThisTurnDiscardsTheForeseenFace) {
  const GameState s = withFlags(freshRun().copyWith({.enemy = sturdyEnemy(5)}),
                                {.accumulatedDamage = 2,
                                 .effects = Effects{{EventEffectType::foresight, 1}},
                                 .foresightNext = 3});
  const GameState r = engine().onStop(s);
  EXPECT_FALSE(r.battle.foresightNext.has_value());
  EXPECT_EQ(logLine(r.log.back(), sourceLanguage()), "  先読み：終了");
}

TEST_F(EnemyTurnTest, SurvivingFreesTheItemOfTheTurn) {
  // The bank of 2 leaves the first enemy standing, so it strikes for 5 and the battle goes on at
  // 35 HP.
  const GameState s =
      withFlags(freshRun(), {.accumulatedDamage = 2}).copyWith({.usedItemThisTurn = true});
  const GameState r = engine().onStop(s);
  EXPECT_EQ(r.player.hp, 35);
  EXPECT_FALSE(r.usedItemThisTurn);
  EXPECT_EQ(r.view, ViewState::battle);
}

TEST_F(EnemyTurnTest, ALethalAttackWaitsForARerollTokenOrEndsTheRun) {
  for (int tokens : {0, 1}) {
    const GameState s = withItem(withHp(freshRun(), 5), ItemType::rerollToken, tokens)
                            .copyWith({.usedItemThisTurn = true});
    draws({0});  // bust; the enemy's 5 is lethal
    const GameState r = engine().onRoll(s);
    EXPECT_EQ(r.player.hp, 0);
    EXPECT_EQ(r.battle.hpBeforeTurn, 5);
    if (tokens == 0) {
      EXPECT_EQ(logLine(r.log.back(), sourceLanguage()), "☠️ 倒れた… RUN失敗");
      EXPECT_EQ(r.view, ViewState::runEnd);
      EXPECT_EQ(r.outcome, RunOutcome::lose);
      EXPECT_FALSE(r.pendingDeath);
    } else {
      EXPECT_EQ(logLine(r.log.back(), sourceLanguage()), "💀 HP 0！再振りトークンで復活できます");
      EXPECT_EQ(r.view, ViewState::battle);
      EXPECT_FALSE(r.outcome.has_value());
      EXPECT_TRUE(r.pendingDeath);
      EXPECT_FALSE(r.usedItemThisTurn);
    }
  }
}

}  // namespace
}  // namespace saikoro
