#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "battle_situations.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using StopTest = RuleTest;

// The choices expected after an ordinary win: one of the two die choices comes first, the heal
// second. Only the heal carries an amount.
const RewardChoice adjustment{RewardChoiceType::diceAdjustment, "⬆️ 出目調整", {}, {}};
const RewardChoice evolution{RewardChoiceType::diceEvolution, "🎲 サイコロ進化", {}, {}};
const RewardChoice heal{RewardChoiceType::hpRecover, "💊 HP回復+15", 15, {}};

// The first `count` lines that `after` added to the log of `before`.
std::vector<std::string> firstNewLines(const GameState& before, const GameState& after,
                                       std::size_t count) {
  std::vector<std::string> lines = newLines(before, after);
  // Shrinks but never pads: if fewer lines were logged, the comparison fails on the length instead
  // of meeting empty strings.
  lines.resize(std::min(count, lines.size()));
  return lines;
}

TEST_F(StopTest, OutsideABattleNothingHappens) {
  for (ViewState view : {ViewState::reward, ViewState::shop, ViewState::event, ViewState::bossPrep,
                         ViewState::runEnd}) {
    // The bank isn't empty, so a stop that ignored the view would deal 20 damage and change the
    // state.
    const GameState s = withFlags(freshRun().copyWith({.view = view}), {.accumulatedDamage = 20});
    EXPECT_EQ(engine().onStop(s), s) << toString(view);
  }
}

TEST_F(StopTest, DealtDamageIsDoubledRaisedAndRoundedInOrder) {
  struct Case {
    // The bank is doubled first, then raised by 20% for focus and by 30% for lastStand at 30% HP
    // or less, and the result is rounded to the nearest whole number.
    int bank;
    bool doubler;
    bool focus;
    int hp;  // of 40, with lastStand equipped
    int dealt;
  };
  const Case cases[] = {
      {10, true, true, 40, 24},    // 10 × 2 × 1.2
      {10, true, true, 12, 31},    // × 1.3 at exactly 30%: 31.2
      {10, false, false, 13, 10},  // 32.5%: no last stand
      {3, false, true, 40, 4},     // 3.6
      {5, false, false, 12, 7},    // 6.5 rounds away from zero
  };
  for (const Case& c : cases) {
    // The sturdy enemy has 999 HP and survives every case, so no draws for drops or rewards are
    // needed.
    const GameState s = withHp(
        withFlags(
            withSkills(freshRun().copyWith({.enemy = sturdyEnemy(1)}), {SkillType::lastStand}),
            {.accumulatedDamage = c.bank,
             .doublerActive = c.doubler,
             .effects = c.focus ? Effects{{EventEffectType::focus, 3}} : Effects{}}),
        c.hp);
    const GameState r = engine().onStop(s);
    std::vector<std::string> lines;
    // 12 of 40 HP is exactly 30%, which still counts. The skill logs its line ahead of the STOP
    // line, so it has to come first here too.
    if (c.hp == 12) {
      lines.push_back("⚔️ 背水の陣：HP≤30% → 与ダメ+30%");
    }
    lines.push_back(fmt::format("🛑 STOP：BANK {} → 確定ダメージ {}", c.bank, c.dealt));
    lines.push_back(fmt::format("👾 敵HP: 999 → {}", 999 - c.dealt));
    EXPECT_THAT(firstNewLines(s, r, lines.size()), ElementsAreArray(lines)) << c.bank;
    EXPECT_EQ(r.enemy.hp, 999 - c.dealt);
  }
}

TEST_F(StopTest, StopEmptiesTheBankAndDisarmsOnlyTheTurnItems) {
  // Every flag starts out set, so the checks below tell which ones a stop clears and which ones
  // outlast it.
  const GameState s =
      withFlags(freshRun().copyWith({.enemy = sturdyEnemy(5)}), {.accumulatedDamage = 6,
                                                                 .lastRoll = 4,
                                                                 .safetyNetActive = true,
                                                                 .safetyNetConsumed = true,
                                                                 .doublerActive = true,
                                                                 .limitBreakActive = true,
                                                                 .limitBreakConsumed = true,
                                                                 .allInActive = true,
                                                                 .littleExtraActive = true});
  const GameState r = engine().onStop(s);
  EXPECT_EQ(r.battle.accumulatedDamage, 0);
  EXPECT_FALSE(r.battle.lastRoll.has_value());
  EXPECT_FALSE(r.battle.doublerActive);
  EXPECT_FALSE(r.battle.limitBreakActive);
  EXPECT_FALSE(r.battle.limitBreakConsumed);
  // From here on, the flags that survive the stop: the all-in, the safety net with its used mark,
  // and littleExtra.
  EXPECT_TRUE(r.battle.allInActive);
  EXPECT_TRUE(r.battle.safetyNetActive);
  EXPECT_TRUE(r.battle.safetyNetConsumed);
  EXPECT_TRUE(r.battle.littleExtraActive);
  // The doubler is disarmed before the enemy strikes back: no × 1.5.
  EXPECT_THAT(newLines(s, r), ElementsAre("🛑 STOP：BANK 6 → 確定ダメージ 12",
                                          "👾 敵HP: 999 → 987", "👿 敵ターン（STOP）",
                                          "💢 敵の攻撃: 5", "❤️ プレイヤーHP: 40 → 35"));
}

TEST_F(StopTest, SafetyTriggersWhenTheBattleHadThreeRollsOrFewer) {
  // The last roll count that triggers the skill and the first that doesn't.
  for (int rolls : {3, 4}) {
    const GameState s =
        withFlags(withSkills(freshRun().copyWith({.enemy = sturdyEnemy(9)}), {SkillType::safety}),
                  {.accumulatedDamage = 6, .rollCountThisBattle = rolls});
    const GameState r = engine().onStop(s);
    const std::vector<std::string> lines = newLines(s, r);
    EXPECT_EQ(r.battle.safetySkillActive, rolls == 3);
    // The skill is logged before the STOP line. Comparing two booleans also checks that the line
    // is not in front after four rolls.
    EXPECT_EQ(lines.front() == "🛡️ ご安全に：被ダメ-20%（3回以下で止めた）",
              rolls == 3);
    EXPECT_EQ(r.player.hp, rolls == 3 ? 33 : 31);  // 9 × 0.8 = 7.2 → 7
  }
}

TEST_F(StopTest, RecoilCanKillBeforeTheBankIsDealt) {
  struct Case {
    int hp;
    int tokens;
    std::vector<std::string> lines;
    ViewState view;
    bool pendingDeath;
  };
  // Recoil of 2 takes exactly the 2 HP left. Without a reroll token the run ends at once; with
  // one, the battle stays open and the death is pending until the player decides.
  const Case cases[] = {
      {2,
       0,
       {"🩸 反動：STOPでHP-2", "☠️ 反動で倒れた…"},
       ViewState::runEnd,
       false},
      {2,
       1,
       {"🩸 反動：STOPでHP-2", "💀 HP 0！再振りトークンで復活できます"},
       ViewState::battle,
       true},
  };
  for (const Case& c : cases) {
    const GameState s =
        withItem(withHp(withFlags(freshRun(), {.accumulatedDamage = 20,
                                               .effects = Effects{{EventEffectType::recoil, 2}}}),
                        c.hp),
                 ItemType::rerollToken, c.tokens);
    const GameState r = engine().onStop(s);
    EXPECT_THAT(newLines(s, r), ElementsAreArray(c.lines));
    EXPECT_EQ(r.view, c.view);
    EXPECT_EQ(r.pendingDeath, c.pendingDeath);
    EXPECT_EQ(r.outcome.has_value(), !c.pendingDeath);
    EXPECT_EQ(r.player.hp, 0);
    // The bank of 20 would have beaten this enemy of 15 HP. The enemy is untouched and the bank
    // still full, so the stop ended at the recoil.
    EXPECT_EQ(r.enemy, s.enemy);
    EXPECT_EQ(r.battle.accumulatedDamage, 20);
  }

  // The same recoil with HP to spare: the stop goes on, the bank of 3 takes the enemy from 15 to
  // 12, and the enemy strikes back.
  const GameState hurt =
      withHp(withFlags(freshRun(),
                       {.accumulatedDamage = 3, .effects = Effects{{EventEffectType::recoil, 2}}}),
             10);
  const GameState r = engine().onStop(hurt);
  EXPECT_EQ(newLines(hurt, r)[0], "🩸 反動：STOPでHP-2");
  EXPECT_EQ(r.enemy.hp, 12);
  EXPECT_EQ(r.player.hp, 3);  // 8, then the enemy's 5
}

TEST_F(StopTest, Boss1HalvesItsFirstHitThenNullifiesSmallHits) {
  struct Case {
    int bank;
    bool firstHitTaken;
    std::vector<std::string> bossLines;
    int dealt;
  };
  // The first hit is halved and rounded before the check for 5 or less. A bank of 11 gives 5.5,
  // rounded to 6, and gets through, while 10 gives 5 and is nullified. Once the first hit has been
  // taken, 6 lands in full.
  const Case cases[] = {
      {12, false, {"🛡️ 防御型能力：初撃軽減50% → ダメージ6"}, 6},
      {11, false, {"🛡️ 防御型能力：初撃軽減50% → ダメージ6"}, 6},  // 5.5
      {10,
       false,
       {"🛡️ 防御型能力：初撃軽減50% → ダメージ5",
        "🛡️ 防御型能力：5以下のダメージ無効"},
       0},
      {5, true, {"🛡️ 防御型能力：5以下のダメージ無効"}, 0},
      {6, true, {}, 6},
  };
  for (const Case& c : cases) {
    const GameState s =
        withFlags(freshRun().copyWith({.enemy = bossEnemy("boss1")}),
                  {.accumulatedDamage = c.bank, .boss1FirstHitTaken = c.firstHitTaken});
    const GameState r = engine().onStop(s);
    std::vector<std::string> lines = c.bossLines;
    // The boss's lines come before the STOP line, which already shows the reduced damage next to
    // the untouched bank.
    lines.push_back(fmt::format("🛑 STOP：BANK {} → 確定ダメージ {}", c.bank, c.dealt));
    EXPECT_THAT(firstNewLines(s, r, lines.size()), ElementsAreArray(lines)) << c.bank;
    EXPECT_EQ(r.enemy.hp, 55 - c.dealt);
    // The first hit counts as taken even when it was nullified to 0.
    EXPECT_TRUE(r.battle.boss1FirstHitTaken);
  }
}

TEST_F(StopTest, Boss2EvadesWithAChanceThatGrowsWithTheDamage) {
  struct Case {
    int bank;
    double draw;
    const char* evasionLine;  // null: the hit lands
  };
  // The chance is 2% for each point of damage, up to 50%: 12 gives 24%, and 30 would give 60% but
  // is capped. The hit is evaded when the draw lies below the chance, so a draw equal to it lands.
  const Case cases[] = {
      {5, 0.0999, "💨 回避型能力：攻撃を回避！（回避率10%）"},
      {5, 0.1, nullptr},
      {12, 0.2399, "💨 回避型能力：攻撃を回避！（回避率24%）"},
      {7, 0.1399, "💨 回避型能力：攻撃を回避！（回避率14%）"},
      {12, 0.24, nullptr},
      {30, 0.4999, "💨 回避型能力：攻撃を回避！（回避率50%）"},
      {30, 0.5, nullptr},
  };
  for (const Case& c : cases) {
    const GameState s = withFlags(freshRun().copyWith({.enemy = bossEnemy("boss2")}),
                                  {.accumulatedDamage = c.bank});
    draws({c.draw});
    const GameState r = engine().onStop(s);
    // An evaded hit deals 0 but still uses up the bank, which the STOP line shows at its old
    // value.
    const int dealt = c.evasionLine ? 0 : c.bank;
    std::vector<std::string> lines;
    if (c.evasionLine) {
      lines.push_back(c.evasionLine);
    }
    lines.push_back(fmt::format("🛑 STOP：BANK {} → 確定ダメージ {}", c.bank, dealt));
    EXPECT_THAT(firstNewLines(s, r, lines.size()), ElementsAreArray(lines)) << c.draw;
    EXPECT_EQ(r.enemy.hp, 50 - dealt);
  }
}

TEST_F(StopTest, Boss4DrawsItsTriggerAfterEveryFourthRoll) {
  struct Case {
    int rolls;
    // Empty where the roll count must not lead to a draw at all.
    std::optional<double> draw;
    const char* line;  // null: no line before the STOP line
    bool fixed;
  };
  // A draw is made only at a multiple of 4 above zero, and the ability triggers below 0.5. Zero
  // rolls divide by 4 as well but must not count.
  const Case cases[] = {
      {4, 0.4999,
       "⚠️ "
       "メタボス能力発動：4回目のロール（4の倍数！50%確率）次のターン出目固定",
       true},
      {8, 0.5, "📊 ロール回数：8回（4の倍数到達、能力不発）", false},
      {5, std::nullopt, nullptr, false},
      {0, std::nullopt, nullptr, false},
  };
  for (const Case& c : cases) {
    // boss3RollIndex starts at 2 so that its reset to 0 on a trigger can be told from being left
    // alone.
    const GameState s =
        withFlags(freshRun().copyWith({.enemy = bossEnemy("boss4")}),
                  {.accumulatedDamage = 6, .rollCountThisBattle = c.rolls, .boss3RollIndex = 2});
    // Nothing is scripted for the other counts, so an unwanted draw would throw.
    if (c.draw) {
      draws({*c.draw});
    }
    const GameState r = engine().onStop(s);
    EXPECT_EQ(newLines(s, r)[0], c.line ? c.line : "🛑 STOP：BANK 6 → 確定ダメージ 6")
        << c.rolls;
    EXPECT_EQ(r.battle.boss4NextFixed, c.fixed) << c.rolls;
    EXPECT_EQ(r.battle.boss3RollIndex, c.fixed ? 0 : 2) << c.rolls;
  }
}

TEST_F(StopTest, Boss4sTriggerFixesTheNextRollToOne) {
  usePreset(4);  // six 6s
  const GameState s = withFlags(freshRun().copyWith({.enemy = bossEnemy("boss4")}),
                                {.accumulatedDamage = 24, .rollCountThisBattle = 4});
  // Below 0.5 after the fourth roll, so the trigger goes off. The bank of 24 is too small to end
  // the battle.
  draws({0.1});
  const GameState stopped = engine().onStop(s);
  // The fixed roll still consumes its draw, although the drawn face is replaced by a 1.
  draws({2});
  const GameState fixed = engine().onRoll(stopped);
  // This die has nothing but 6s, so the 1 can only come from the boss's ability.
  EXPECT_EQ(fixed.battle.lastRoll, 1);
  EXPECT_EQ(newLines(stopped, fixed)[0], "🎯 メタボス能力：出目固定終了 → 1");
  // The effect lasts for one roll: the same draw now gives the die's own face.
  draws({2});
  EXPECT_EQ(engine().onRoll(fixed).battle.lastRoll, 6);
}

TEST_F(StopTest, AWonBattleCountsDownPaysAndOffersRewards) {
  // Each pair of counters holds one that survives the countdown, going from 2 to 1, and one that
  // expires at 1. Focus still applies to the winning hit: 15 × 1.2 = 18.
  const GameState s =
      withFlags(freshRun().copyWith({.gold = 7,
                                     .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 2},
                                                                      {SkillType::calculator, 1}}}),
                {.accumulatedDamage = 15,
                 .effects = Effects{{EventEffectType::focus, 2}, {EventEffectType::warp, 1}},
                 .rollCountThisBattle = 5});
  // The chance is 5% plus a fifth of the first draw, here 0.05 + 0.5 × 0.2. The second draw is
  // compared with it, and the third decides between evolution and adjustment.
  draws({0.5, 0.9, 0.5});  // drop chance 15%, no drop, no evolution
  const GameState r = engine().onStop(s);
  EXPECT_THAT(newLines(s, r),
              ElementsAre("🛑 STOP：BANK 15 → 確定ダメージ 18", "👾 敵HP: 15 → 0",
                          "⏳ 戦闘終了：バフ・デバフ更新", "  集中：2T → 1T", "  歪み：終了",
                          "💰 報酬：12G獲得（所持: 19G）", "🎁 報酬を選択してください"));
  EXPECT_EQ(r.view, ViewState::reward);
  EXPECT_EQ(r.gold, 19);
  // 18 damage against 15 HP stops at 0 instead of going negative.
  EXPECT_EQ(r.enemy.hp, 0);
  EXPECT_EQ(r.battle.effects, (Effects{{EventEffectType::focus, 1}}));
  EXPECT_EQ(r.skillCooldowns, (SkillCooldowns{{SkillType::littleExtra, 1}}));
  // A beaten enemy doesn't strike back, so the player is unchanged.
  EXPECT_EQ(r.player, s.player);
  ASSERT_TRUE(r.pendingRewardChoices.has_value());
  EXPECT_THAT(r.pendingRewardChoices->items(), ElementsAre(adjustment, heal));
}

TEST_F(StopTest, ABonusItemDropsBelowTheDrawnChance) {
  struct Case {
    double chanceDraw;
    double draw;
    bool drops;
  };
  // The drop needs a draw strictly below the chance: at 15%, 0.1499 drops and 0.15 does not. A
  // first draw of 0.999 gives 24.98%, just above 0.2497.
  const Case cases[] = {
      {0.5, 0.1499, true},                         // chance 15%
      {0.5, 0.15, false},  {0.0, 0.0499, true},    // the lowest chance, 5%
      {0.0, 0.05, false},  {0.999, 0.2497, true},  // nearly 25%
  };
  for (const Case& c : cases) {
    const GameState s =
        withItem(withFlags(freshRun(), {.accumulatedDamage = 15}), ItemType::purifier, 2);
    draws({c.chanceDraw, c.draw});
    if (c.drops) {
      // The item index is drawn only when something drops, between the drop draw and the evolution
      // draw.
      draws({7});
    }
    draws({0.9});
    const GameState r = engine().onStop(s);
    const std::vector<std::string> lines = newLines(s, r);
    EXPECT_EQ(r.inventory.get(ItemType::purifier), c.drops ? 3 : 2) << c.draw;
    // Index 2 comes right after the STOP and enemy HP lines. It holds the drop if there is one,
    // and otherwise the line for the gold.
    EXPECT_EQ(lines[2] == "🎁 ボーナスドロップ：浄化装置 を獲得！", c.drops) << c.draw;
  }
}

TEST_F(StopTest, EvolutionIsOfferedOnlyToADieBelowTwelveFaces) {
  const auto die = [](int faces) {
    return DiceState{faces, DieFaces(std::vector<int>(faces, 2)), {}, "normal"};
  };
  struct Case {
    std::optional<DiceState> dice;
    double draw;
    RewardChoice first;
  };
  const Case cases[] = {
      {std::nullopt, 0.1999, evolution},
      {std::nullopt, 0.2, adjustment},
      {die(10), 0.0, evolution},
      {die(12), 0.0, adjustment},
  };
  for (const Case& c : cases) {
    GameState s = withFlags(freshRun(), {.accumulatedDamage = 15});
    if (c.dice) {
      s = s.copyWith({.diceState = *c.dice});
    }
    draws({0.5, 0.9, c.draw});
    const GameState r = engine().onStop(s);
    ASSERT_TRUE(r.pendingRewardChoices.has_value());
    EXPECT_THAT(r.pendingRewardChoices->items(), ElementsAre(c.first, heal)) << c.draw;
  }
}

class MidBossVictory : public StopTest {
 protected:
  // A mid-boss one stop away from defeat, with the given skills owned. A bank of 40 is enough to
  // beat it.
  GameState beaten(SkillList owned) const {
    return withFlags(
        freshRun().copyWith({.enemy = enemyFromTemplate(midBosses[0]), .ownedSkills = owned}),
        {.accumulatedDamage = 40});
  }
};

TEST_F(MidBossVictory, OffersTwoDifferentUnownedSkillsRedrawingTheSecond) {
  const GameState s = beaten({SkillType::lifeInsurance});
  // The indexes run over the skills not owned, in table order: safety, littleExtra, lastStand,
  // calculator. The list doesn't shrink after the first pick, so a repeated 2 has to be drawn
  // again until 0 gives a different skill.
  draws({0.5, 0.9, 2, 2, 2, 0});  // no drop; lastStand, then lastStand twice, then safety
  const GameState r = engine().onStop(s);
  EXPECT_EQ(r.gold, 20);
  EXPECT_EQ(newLines(s, r).back(), "🎁 報酬を選択してください");
  // With no drop and no effects to count down, the gold line follows directly after the STOP and
  // enemy HP lines.
  EXPECT_EQ(newLines(s, r)[2], "💰 報酬：20G獲得（所持: 20G）");
  ASSERT_TRUE(r.pendingRewardChoices.has_value());
  EXPECT_THAT(
      r.pendingRewardChoices->items(),
      ElementsAre(RewardChoice{RewardChoiceType::skill, "✨ 背水の陣", {}, SkillType::lastStand},
                  RewardChoice{RewardChoiceType::skill, "✨ ご安全に", {}, SkillType::safety},
                  RewardChoice{RewardChoiceType::skipReward, "❌ 受け取らない", {}, {}}));
}

TEST_F(MidBossVictory, WithTwoSkillsLeftOffersBoth) {
  const GameState s =
      beaten({SkillType::calculator, SkillType::lifeInsurance, SkillType::littleExtra});
  // Only safety and lastStand remain, in that order, so index 1 gives lastStand and index 0
  // safety.
  draws({0.5, 0.9, 1, 0});
  const GameState r = engine().onStop(s);
  ASSERT_TRUE(r.pendingRewardChoices.has_value());
  EXPECT_EQ((*r.pendingRewardChoices)[0].skillType, SkillType::lastStand);
  EXPECT_EQ((*r.pendingRewardChoices)[1].skillType, SkillType::safety);
}

TEST_F(MidBossVictory, WithFewerThanTwoSkillsLeftOffersTheDieOrAHealWithoutDrawing) {
  // One skill left and none left: in both cases a pair can't be offered, so the ordinary choices
  // take its place.
  for (SkillList owned :
       {SkillList{SkillType::lifeInsurance, SkillType::safety, SkillType::littleExtra,
                  SkillType::lastStand},
        SkillList{SkillType::lifeInsurance, SkillType::safety, SkillType::littleExtra,
                  SkillType::lastStand, SkillType::calculator}}) {
    const GameState s = beaten(owned);
    // Just the two draws for the bonus drop. The die choice here is the adjustment without an
    // evolution draw, which would throw.
    draws({0.5, 0.9});
    const GameState r = engine().onStop(s);
    ASSERT_TRUE(r.pendingRewardChoices.has_value());
    EXPECT_THAT(r.pendingRewardChoices->items(), ElementsAre(adjustment, heal));
  }
}

TEST_F(StopTest, BeatingTheLastBossWinsTheRunWithoutDrawing) {
  // A bank of 60 matches the boss's HP exactly. Floor 6 makes this the end of the run.
  const GameState s =
      withFlags(freshRun().copyWith({.floor = 6, .gold = 7, .enemy = bossEnemy("boss3")}),
                {.accumulatedDamage = 60, .effects = Effects{{EventEffectType::vulnerable, 1}}});
  // Nothing is scripted, so the final win must skip the bonus drop and the reward choices. The
  // effects still count down and the 20 gold is still paid, taking 7 to 27.
  const GameState r = engine().onStop(s);
  EXPECT_THAT(newLines(s, r),
              ElementsAre("🛑 STOP：BANK 60 → 確定ダメージ 60", "👾 敵HP: 60 → 0",
                          "⏳ 戦闘終了：バフ・デバフ更新", "  脆弱：終了",
                          "💰 報酬 +20 G（所持: 27 G）", "🏆 全てのフロアを制覇！RUN CLEAR!!"));
  EXPECT_EQ(r.view, ViewState::runEnd);
  EXPECT_EQ(r.outcome, RunOutcome::win);
  EXPECT_EQ(r.gold, 27);
  EXPECT_FALSE(r.pendingRewardChoices.has_value());
}

TEST_F(StopTest, HugeNumbersSaturateInsteadOfOverflowing) {
  // Doubling and raising INT_MAX goes far beyond an int, and the gold is 5 short of the limit
  // while the reward is 12. Both have to stop at INT_MAX instead of wrapping round to a negative
  // number.
  const GameState s = withFlags(freshRun().copyWith({.gold = INT_MAX - 5}),
                                {.accumulatedDamage = INT_MAX,
                                 .doublerActive = true,
                                 .effects = Effects{{EventEffectType::focus, 2}}});
  draws({0.5, 0.9, 0.9});
  const GameState r = engine().onStop(s);
  EXPECT_EQ(newLines(s, r)[0], "🛑 STOP：BANK 2147483647 → 確定ダメージ 2147483647");
  EXPECT_EQ(r.enemy.hp, 0);
  EXPECT_EQ(r.gold, INT_MAX);
}

}  // namespace
}  // namespace saikoro
