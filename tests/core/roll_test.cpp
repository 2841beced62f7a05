#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "battle_situations.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using RollTest = RuleTest;

TEST_F(RollTest, OutsideABattleNothingHappens) {
  for (ViewState view : {ViewState::reward, ViewState::shop, ViewState::event, ViewState::bossPrep,
                         ViewState::runEnd}) {
    const GameState s = freshRun().copyWith({.view = view});
    EXPECT_EQ(engine().onRoll(s), s) << toString(view);
  }
}

TEST_F(RollTest, AFaceOtherThanOneGoesToTheBank) {
  const GameState s =
      withHp(withFlags(freshRun(), {.accumulatedDamage = 7, .rollCountThisBattle = 2}), 33);
  // Index 3 on the die 1 to 6 is the face 4, so the bank goes from 7 to 7 + 4 = 11.
  draws({3});
  const GameState r = engine().onRoll(s);
  EXPECT_EQ(r.battle.accumulatedDamage, 11);
  EXPECT_EQ(r.battle.lastRoll, 4);
  EXPECT_EQ(r.battle.rollCountThisBattle, 3);
  EXPECT_EQ(r.battle.hpBeforeTurn, 33);
  EXPECT_EQ(r.player, s.player);
  EXPECT_THAT(newLines(s, r), ElementsAre("🎲 ROLL: 4"));
}

TEST_F(RollTest, AOneMeetsTheSafetyNetThenTheLimitBreakThenTheBust) {
  struct Case {
    const char* name;
    // Protections armed or already spent before the roll; the loop adds a bank of 9 to each case.
    BattleFlagsChanges flags;
    std::vector<std::string> lines;
    int bank;
    int hp;
    bool safetyNetConsumed;
    bool limitBreakConsumed;
  };
  const std::vector<std::string> attack{"👿 敵ターン（バースト）", "💢 敵の攻撃: 5",
                                        "❤️ プレイヤーHP: 40 → 35"};
  // A bust logs the roll, then what became of the bank, then the enemy's attack of 5, which takes
  // HP from 40 to 35.
  const auto busted = [&](std::string line) {
    std::vector<std::string> lines{"🎲 ROLL: 1", std::move(line)};
    lines.insert(lines.end(), attack.begin(), attack.end());
    return lines;
  };
  const std::vector<Case> cases{
      {"both armed: only the safety net is spent",
       {.safetyNetActive = true, .limitBreakActive = true},
       {"🎲 ROLL: 1", "🛡 セーフティネット発動：この1は無視"},
       9,
       40,
       true,
       false},
      {"safety net spent: the limit break holds",
       {.safetyNetActive = true, .safetyNetConsumed = true, .limitBreakActive = true},
       {"🎲 ROLL: 1", "🚀 限界突破発動：この1はターン継続（もう一回振れる）"},
       9,
       40,
       true,
       true},
      {"both spent, all-in: the bank survives the bust",
       {.safetyNetActive = true,
        .safetyNetConsumed = true,
        .limitBreakActive = true,
        .limitBreakConsumed = true,
        .allInActive = true},
       busted("🎰 全賭け：バーストでも蓄積は維持"),
       9,
       35,
       true,
       true},
      {"nothing armed: the bank is lost",
       {},
       busted("💥 バースト：蓄積が0に戻った"),
       0,
       35,
       false,
       false},
  };
  for (const Case& c : cases) {
    BattleFlagsChanges flags = c.flags;
    flags.accumulatedDamage = 9;
    const GameState s = withFlags(freshRun(), flags);
    draws({0});
    const GameState r = engine().onRoll(s);
    EXPECT_THAT(newLines(s, r), ElementsAreArray(c.lines)) << c.name;
    EXPECT_EQ(r.battle.accumulatedDamage, c.bank) << c.name;
    EXPECT_EQ(r.player.hp, c.hp) << c.name;
    EXPECT_EQ(r.battle.safetyNetConsumed, c.safetyNetConsumed) << c.name;
    EXPECT_EQ(r.battle.limitBreakConsumed, c.limitBreakConsumed) << c.name;
    EXPECT_EQ(r.battle.lastRoll, 1) << c.name;
  }
}

TEST_F(RollTest, LittleExtraAddsOneBeforeTheBustTest) {
  const GameState s = withFlags(freshRun(), {.accumulatedDamage = 3, .littleExtraActive = true});
  draws({0});
  const GameState r = engine().onRoll(s);
  // 1 + 1 = 2 escapes the bust, and the raised value is what counts from then on: 3 + 2 = 5 in the
  // bank and 2 as the last roll.
  EXPECT_THAT(newLines(s, r), ElementsAre("🎲 ROLL: 1 ➕ 少しの追加：+1 → 2"));
  EXPECT_EQ(r.battle.accumulatedDamage, 5);
  EXPECT_EQ(r.battle.lastRoll, 2);
  EXPECT_EQ(r.player.hp, 40);
}

TEST_F(RollTest, LifeInsuranceReplacesOnlyTheFirstOneOfABattle) {
  const GameState s = withSkills(freshRun(), {SkillType::lifeInsurance});
  draws({0, 4});  // a 1, then the last of the faces 2..6
  const GameState saved = engine().onRoll(s);
  EXPECT_THAT(
      newLines(s, saved),
      ElementsAre("🛡️ 生命保険：1を回避 → 6（今戦闘残り0回）", "🎲 ROLL: 6"));
  EXPECT_EQ(saved.battle.accumulatedDamage, 6);
  EXPECT_TRUE(saved.battle.lifeInsuranceUsed);

  draws({0});
  // The insurance was spent earlier in this battle, so a single draw suffices and the 1 busts.
  const GameState busted = engine().onRoll(saved);
  EXPECT_EQ(newLines(saved, busted)[1], "💥 バースト：蓄積が0に戻った");
  EXPECT_EQ(busted.battle.accumulatedDamage, 0);
}

TEST_F(RollTest, LifeInsuranceStaysUnspentOnADieOfOnlyOnes) {
  const DiceState ones{6, DieFaces{1, 1, 1, 1, 1, 1}, {}, "gamble"};
  const GameState s =
      withSkills(freshRun(), {SkillType::lifeInsurance}).copyWith({.diceState = ones});
  draws({5});
  const GameState r = engine().onRoll(s);
  EXPECT_FALSE(r.battle.lifeInsuranceUsed);
  EXPECT_EQ(newLines(s, r)[1], "💥 バースト：蓄積が0に戻った");
}

TEST_F(RollTest, RecoilCostsAHitPointBeforeTheFaceReachesTheBank) {
  struct Case {
    const char* name;
    int hp;
    int tokens;
    int draw;
    std::vector<std::string> lines;
    int bankAfter;
    int hpAfter;
    ViewState view;
    bool pendingDeath;
  };
  // Death by recoil comes before banking, so the bank stays at 8 where the survivor gets 8 + 5 =
  // 13. In the last case the enemy's attack kills the player, not recoil; the bust ends the turn,
  // which is why the effect's remaining turns drop there from 3 to 2.
  const Case cases[] = {
      {"survives",
       10,
       0,
       4,
       {"🎲 ROLL: 5", "🩸 反動：ROLLでHP-1"},
       13,
       9,
       ViewState::battle,
       false},
      {"dies without a token",
       1,
       0,
       4,
       {"🎲 ROLL: 5", "🩸 反動：ROLLでHP-1", "☠️ 反動で倒れた…"},
       8,
       0,
       ViewState::runEnd,
       false},
      {"waits for the token",
       1,
       1,
       4,
       {"🎲 ROLL: 5", "🩸 反動：ROLLでHP-1", "💀 HP 0！再振りトークンで復活できます"},
       8,
       0,
       ViewState::battle,
       true},
      {"a 1 costs nothing and busts",
       1,
       0,
       0,
       {"🎲 ROLL: 1", "💥 バースト：蓄積が0に戻った", "👿 敵ターン（バースト）", "💢 敵の攻撃: 5",
        "❤️ プレイヤーHP: 1 → 0", "⏳ ターン経過：バフ・デバフ更新", "  反動：3T → 2T",
        "☠️ 倒れた… RUN失敗"},
       0,
       0,
       ViewState::runEnd,
       false},
  };
  for (const Case& c : cases) {
    const GameState s =
        withItem(withHp(withFlags(freshRun(), {.accumulatedDamage = 8,
                                               .effects = Effects{{EventEffectType::recoil, 3}}}),
                        c.hp),
                 ItemType::rerollToken, c.tokens)
            .copyWith({.usedItemThisTurn = true});
    draws({c.draw});
    const GameState r = engine().onRoll(s);
    EXPECT_THAT(newLines(s, r), ElementsAreArray(c.lines)) << c.name;
    EXPECT_EQ(r.battle.accumulatedDamage, c.bankAfter) << c.name;
    EXPECT_EQ(r.player.hp, c.hpAfter) << c.name;
    EXPECT_EQ(r.view, c.view) << c.name;
    EXPECT_EQ(r.pendingDeath, c.pendingDeath) << c.name;
    if (c.view == ViewState::runEnd) {
      EXPECT_EQ(r.outcome, RunOutcome::lose) << c.name;
    }
    // The roll began with the turn's item already used. Pending death clears that flag, leaving
    // the turn's item use free for the token.
    if (c.pendingDeath) {
      EXPECT_FALSE(r.usedItemThisTurn) << c.name;
      EXPECT_FALSE(r.outcome.has_value()) << c.name;
    }
  }
}

TEST_F(RollTest, TheForeseenFaceIsTheFaceOfTheNextRoll) {
  const GameState s = withFlags(freshRun(), {.effects = Effects{{EventEffectType::foresight, 2}}});
  draws({1, 0, 3});  // the face 2, then a foresight roll: 1 (redrawn), 4
  const GameState first = engine().onRoll(s);
  EXPECT_THAT(newLines(s, first), ElementsAre("🎲 ROLL: 2", "🔮 先読み：次の出目は 4"));
  EXPECT_EQ(first.battle.foresightNext, 4);

  draws({5});  // only the next foresight roll: the face itself is not drawn
  const GameState second = engine().onRoll(first);
  EXPECT_THAT(newLines(first, second), ElementsAre("🎲 ROLL: 4", "🔮 先読み：次の出目は 6"));
  // The bank is 2 + 4; the forecast 6 is still pending and not yet counted.
  EXPECT_EQ(second.battle.accumulatedDamage, 6);
}

TEST_F(RollTest, APendingFaceIsTakenEvenAfterForesightHasEnded) {
  const GameState s = withFlags(freshRun(), {.foresightNext = 4});
  // No draw is queued: the pending 4 takes its place and is cleared once used.
  const GameState r = engine().onRoll(s);
  EXPECT_THAT(newLines(s, r), ElementsAre("🎲 ROLL: 4"));
  EXPECT_FALSE(r.battle.foresightNext.has_value());
}

TEST_F(RollTest, TheCalculatorsAnnouncedFaceIsTheNextRoll) {
  const GameState s =
      withFlags(withSkills(freshRun(), {SkillType::calculator}), {.rollCountThisBattle = 2});
  draws({2, 5});  // the face 3, then the announced 6
  // A count of 2 makes this the third roll, so the announcement concerns the fourth. The announced
  // face is stored in foresightNext, the same field foresight uses, which is what makes it
  // binding.
  const GameState third = engine().onRoll(s);
  EXPECT_THAT(
      newLines(s, third),
      ElementsAre("🎲 ROLL: 3", "🧮 計算者発動：4回目のロール → 次の出目は 6"));
  EXPECT_EQ(third.battle.foresightNext, 6);

  draws({1});  // no face draw: the 6 is taken; then the 5th roll is announced
  const GameState fourth = engine().onRoll(third);
  EXPECT_THAT(
      newLines(third, fourth),
      ElementsAre("🎲 ROLL: 6", "🧮 計算者発動：5回目のロール → 次の出目は 2"));
  EXPECT_EQ(fourth.battle.accumulatedDamage, 9);
  EXPECT_EQ(fourth.battle.foresightNext, 2);
}

TEST_F(RollTest, TheCalculatorReportsAForeseenFaceWithoutDrawing) {
  const GameState s =
      withFlags(withSkills(freshRun(), {SkillType::calculator}),
                {.effects = Effects{{EventEffectType::foresight, 1}}, .rollCountThisBattle = 3});
  draws({3, 4});  // the face 4, then the foresight roll 5
  // Foresight has already fixed the next face as 5 and the calculator repeats it; a forecast of
  // its own would need a third draw.
  const GameState r = engine().onRoll(s);
  EXPECT_THAT(newLines(s, r),
              ElementsAre("🎲 ROLL: 4", "🔮 先読み：次の出目は 5",
                          "🧮 計算者発動：5回目のロール → 次の出目は 5"));
  EXPECT_EQ(r.battle.foresightNext, 5);
}

TEST_F(RollTest, TheCalculatorSpeaksBeforeEveryFourthAndFifthRoll) {
  usePreset(4);  // six 6s: no roll busts
  // Rolls whose successor is a multiple of 4 or 5: 3 announces 4, 4 announces 5, 7 announces 8, up
  // to 15 announcing 16. Roll 16 is silent because 17 is neither.
  const std::vector<int> announcing{3, 4, 7, 9, 11, 14, 15};
  for (int roll = 1; roll <= 16; ++roll) {
    // A fresh state for each count, so no announced face carries over and each roll draws its own.
    const GameState s = withFlags(withSkills(freshRun(), {SkillType::calculator}),
                                  {.rollCountThisBattle = roll - 1});
    const bool announces =
        std::find(announcing.begin(), announcing.end(), roll) != announcing.end();
    draws({0});
    if (announces) {
      draws({0});
    }
    const GameState r = engine().onRoll(s);
    EXPECT_EQ(newLines(s, r).size(), announces ? 2u : 1u) << "roll " << roll;
  }
}

TEST_F(RollTest, Boss3FixesTheFacesOneTwoThreeAcrossTurns) {
  usePreset(4);  // six 6s: every 1 comes from the boss
  GameState s = freshRun().copyWith({.enemy = bossEnemy("boss3")});
  std::vector<int> faces;
  const auto roll = [&] {
    draws({5});  // drawn and spent, then replaced
    s = engine().onRoll(s);
    faces.push_back(*s.battle.lastRoll);
  };
  roll();
  EXPECT_EQ(logLine(s.log.back(), sourceLanguage()),
            "❤️ プレイヤーHP: 40 → 30");  // the first roll busts
  roll();
  roll();
  EXPECT_EQ(logLine(s.log[s.log.size() - 2], sourceLanguage()), "🎯 妨害型能力：出目固定 → 3");
  s = engine().onStop(s);
  EXPECT_EQ(s.enemy.hp, 55);
  roll();
  EXPECT_THAT(faces, ElementsAre(1, 2, 3, 1));
  EXPECT_EQ(s.battle.boss3RollIndex, 4);
  EXPECT_EQ(s.player.hp, 10);
}

TEST_F(RollTest, ABossReplacesAForeseenFace) {
  const GameState s =
      withFlags(freshRun().copyWith({.enemy = bossEnemy("boss3")}), {.foresightNext = 6});
  // The pending 6 spares the draw but loses to the boss, and it is cleared rather than kept for a
  // later roll.
  const GameState r = engine().onRoll(s);
  EXPECT_EQ(r.battle.lastRoll, 1);
  EXPECT_FALSE(r.battle.foresightNext.has_value());
  EXPECT_EQ(newLines(s, r)[0], "🎯 妨害型能力：出目固定 → 1");
}

TEST_F(RollTest, Boss4FixesOnlyTheRollAfterItsTrigger) {
  usePreset(4);
  const GameState s = withFlags(freshRun().copyWith({.enemy = bossEnemy("boss4")}),
                                {.boss3RollIndex = 0, .boss4NextFixed = true});
  // A face is drawn even though the boss overrides it, so the queue needs an entry for this roll
  // too.
  draws({3});
  const GameState fixed = engine().onRoll(s);
  EXPECT_EQ(newLines(s, fixed)[0], "🎯 メタボス能力：出目固定終了 → 1");
  EXPECT_EQ(fixed.battle.lastRoll, 1);
  EXPECT_FALSE(fixed.battle.boss4NextFixed);
  // The fixed roll took the face at position 0 of the 1, 2, 3 sequence and moved the index to 1;
  // the free roll after it leaves the index alone.
  EXPECT_EQ(fixed.battle.boss3RollIndex, 1);

  draws({3});
  const GameState free = engine().onRoll(fixed);
  EXPECT_EQ(free.battle.lastRoll, 6);
  EXPECT_EQ(free.battle.boss3RollIndex, 1);
}

TEST_F(RollTest, TheBankStopsAtTheLargestInteger) {
  usePreset(4);
  // Adding a 6 to INT_MAX - 3 would overflow a signed int. The first pass checks reaching the
  // limit, the second adding to a bank already there.
  GameState s = withFlags(freshRun(), {.accumulatedDamage = INT_MAX - 3});
  for (int i = 0; i < 2; ++i) {
    draws({0});
    s = engine().onRoll(s);
    EXPECT_EQ(s.battle.accumulatedDamage, INT_MAX);
  }
}

TEST_F(RollTest, EveryLineOfOneRollComesInItsOrder) {
  const GameState s =
      withFlags(withSkills(freshRun().copyWith({.enemy = bossEnemy("boss4")}),
                           {SkillType::lifeInsurance, SkillType::calculator}),
                {.accumulatedDamage = 10,
                 .effects = Effects{{EventEffectType::recoil, 2}, {EventEffectType::foresight, 2}},
                 .littleExtraActive = true,
                 .rollCountThisBattle = 2,
                 .boss4NextFixed = true});
  draws({5, 2, 3});  // spent face, insurance (faces 2..6: the 4), foresight 4
  // This is the third roll, so the calculator speaks, but it repeats the foresight 4 without a
  // fourth draw. The boss's 1 becomes 4 by insurance and 5 by little extra, so the bank ends at 10
  // + 5 = 15.
  const GameState r = engine().onRoll(s);
  EXPECT_THAT(newLines(s, r),
              ElementsAre("🎯 メタボス能力：出目固定終了 → 1",
                          "🛡️ 生命保険：1を回避 → 4（今戦闘残り0回）",
                          "🎲 ROLL: 4 ➕ 少しの追加：+1 → 5", "🔮 先読み：次の出目は 4",
                          "🩸 反動：ROLLでHP-1",
                          "🧮 計算者発動：4回目のロール → 次の出目は 4"));
  EXPECT_EQ(r.battle.accumulatedDamage, 15);
  EXPECT_EQ(r.player.hp, 39);
}

}  // namespace
}  // namespace saikoro
