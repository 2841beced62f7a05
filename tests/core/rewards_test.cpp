#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/reward_choices.hpp"
#include "progress_helpers.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

DiceState die(int faceCount, std::vector<int> faces, Boosts boosts, std::string_view presetId) {
  return DiceState{faceCount, DieFaces(std::move(faces)), std::move(boosts), presetId};
}

// The rewards are taken after the floor-5 battle: the move to floor 6 that
// follows draws nothing, so every draw of these tests is the reward's own.
class RewardsTest : public ProgressTest {
 protected:
  // The choice under test sits at index 0 and the skip at index 1; these are the indexes the tests
  // pass to selectReward.
  GameState offering(RewardChoice choice) const {
    return freshRun().copyWith(
        {.view = ViewState::reward,
         .floor = 5,
         .pendingRewardChoices = RewardChoices{std::move(choice), skipRewardChoice}});
  }
  GameState offeringFor(RewardChoice choice, std::optional<DiceState> dice) const {
    GameState state = offering(std::move(choice));
    // Assigned directly, so nullopt reaches the state as no die and the preset has to stand in.
    state.diceState = std::move(dice);
    return state;
  }
};

TEST_F(RewardsTest, AChoiceOutsideThePendingOnesChangesNothing) {
  const GameState offered = offering(hpRecoverChoice);
  EXPECT_EQ(engine().selectReward(offered, -1), offered);
  // Two choices are pending, so 2 is the first index past the end.
  EXPECT_EQ(engine().selectReward(offered, 2), offered);
  const GameState none = freshRun().copyWith({.view = ViewState::reward});
  EXPECT_EQ(engine().selectReward(none, 0), none);
}

TEST_F(RewardsTest, TakingAChoiceClearsTheChoicesAndMovesOn) {
  const GameState offered = offering(hpRecoverChoice);
  const GameState taken = engine().selectReward(offered, 1);
  EXPECT_FALSE(taken.pendingRewardChoices.has_value());
  // Declining still completes the reward: the floor advances from 5 to 6.
  EXPECT_EQ(taken.floor, 6);
  EXPECT_EQ(taken.view, ViewState::bossPrep);
  EXPECT_THAT(newLines(offered, taken),
              ElementsAre("❌ 報酬を受け取らなかった", "➡️ FLOOR 6（ボス直前）"));
}

TEST_F(RewardsTest, RecoveryIsClampedToTheMaximum) {
  struct Case {
    int hp;
    int expected;
    const char* line;
  };
  // The line reports the nominal +15 even when less is gained: 30 + 15 = 45 is cut to 40, and at
  // 40 nothing is gained.
  const Case cases[] = {
      {20, 35, "💊 HP回復+15（20 → 35）"},
      {30, 40, "💊 HP回復+15（30 → 40）"},
      {40, 40, "💊 HP回復+15（40 → 40）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const GameState offered = offering(hpRecoverChoice).copyWith({.player = PlayerState{c.hp, 40}});
    const GameState taken = engine().selectReward(offered, 0);
    EXPECT_EQ(taken.player.hp, c.expected);
    EXPECT_EQ(newLines(offered, taken).front(), c.line);
  }
}

TEST_F(RewardsTest, ASkillIsEquippedWhileASlotIsFree) {
  const GameState offered = offering(skillChoice(SkillType::calculator))
                                .copyWith({.equippedSkills = SkillList{SkillType::safety},
                                           .ownedSkills = SkillList{SkillType::safety}});
  const GameState taken = engine().selectReward(offered, 0);
  EXPECT_EQ(taken.equippedSkills, (SkillList{SkillType::safety, SkillType::calculator}));
  EXPECT_EQ(taken.ownedSkills, (SkillList{SkillType::safety, SkillType::calculator}));
  EXPECT_THAT(newLines(offered, taken),
              ElementsAre("✨ スキル獲得：計算者", "🔧 自動装備（装備中: 2/2）",
                          "➡️ FLOOR 6（ボス直前）"));
}

TEST_F(RewardsTest, ASkillBeyondTwoEquippedIsOnlyOwned) {
  // Both slots are filled, so the third skill joins ownedSkills alone and the equipped list stays
  // as it was.
  const SkillList two{SkillType::safety, SkillType::lastStand};
  const GameState offered = offering(skillChoice(SkillType::lifeInsurance))
                                .copyWith({.equippedSkills = two, .ownedSkills = two});
  const GameState taken = engine().selectReward(offered, 0);
  EXPECT_EQ(taken.equippedSkills, two);
  EXPECT_EQ(taken.ownedSkills,
            (SkillList{SkillType::safety, SkillType::lastStand, SkillType::lifeInsurance}));
  EXPECT_THAT(newLines(offered, taken),
              ElementsAre("✨ スキル獲得：生命保険", "📦 所持スキルに追加（装備枠満杯）",
                          "➡️ FLOOR 6（ボス直前）"));
}

TEST_F(RewardsTest, EvolutionAppendsFacesTrimsBoostsAndCostsFiveMaximumHp) {
  const GameState offered =
      offeringFor(diceEvolutionChoice, die(6, {1, 2, 3, 4, 5, 6}, {{4, 3}, {1, 1}}, "normal"));
  const GameState taken = engine().selectReward(offered, 0);

  // Going from six to eight faces lowers the boost ceiling from 3 to 2, so the boost at index 4 is
  // cut to 2 while the 1 at index 1 fits and stays. The appended faces 3 and 4 start without
  // boosts.
  EXPECT_EQ(taken.diceState, die(8, {1, 2, 3, 4, 5, 6, 3, 4}, {{4, 2}, {1, 1}}, "normal"));
  // Current HP follows the lowered maximum: 40 of 40 becomes 35 of 35.
  EXPECT_EQ(taken.player, (PlayerState{35, 35}));
  EXPECT_THAT(newLines(offered, taken),
              ElementsAre("━━━ 🎲 サイコロ進化 ━━━", "▶ 面数：6面 → 8面", "▶ 追加された出目：3, 4",
                          "▶ 最大強化値：+3 → +2", "▶ デメリット：最大HP-5（40 → 35）",
                          "━━━━━━━━━━━━━━━", "➡️ FLOOR 6（ボス直前）"));
}

TEST_F(RewardsTest, EvolutionStartsFromThePresetDieWhenTheRunHasNone) {
  usePreset(3);  // gamble: 1, 1, 1, 8, 8, 8
  const GameState taken = engine().selectReward(offeringFor(diceEvolutionChoice, std::nullopt), 0);
  EXPECT_EQ(taken.diceState, die(8, {1, 1, 1, 8, 8, 8, 1, 8}, {}, "gamble"));
}

TEST_F(RewardsTest, EvolvingToTwelveFacesLeavesEveryBoostAtZero) {
  const GameState offered = offeringFor(
      diceEvolutionChoice, die(10, {1, 3, 3, 4, 5, 5, 3, 3, 1, 5}, {{2, 1}, {9, 1}}, "stable"));
  const GameState taken = engine().selectReward(offered, 0);
  // The ceiling is 0 at twelve faces. The boost entries remain with the value 0 instead of being
  // erased, which matters to this equality check.
  EXPECT_EQ(taken.diceState,
            die(12, {1, 3, 3, 4, 5, 5, 3, 3, 1, 5, 4, 4}, {{2, 0}, {9, 0}}, "stable"));
  EXPECT_EQ(taken.diceState->getEffectiveFaces(),
            (std::vector<int>{1, 3, 3, 4, 5, 5, 3, 3, 1, 5, 4, 4}));
  EXPECT_EQ(newLines(offered, taken)[3], "▶ 最大強化値：+1 → +0");
}

TEST_F(RewardsTest, EvolutionThatAddsNothingStillCostsMaximumHp) {
  struct Case {
    int presetIndex;
    std::optional<DiceState> dice;
    DiceState unchanged;
    const char* faceLine;
    const char* ceilingLine;
  };
  const DiceState twelve = die(12, {1, 2, 3, 4, 5, 6, 3, 4, 1, 6, 2, 5}, {{3, 0}}, "normal");
  // Neither die can grow: the preset's six 6s stay as they are, and the twelve-sided die gets no
  // larger. The cost is paid all the same, with 3 - 5 stopped at 1 so that the player survives.
  const Case cases[] = {
      {4, std::nullopt, die(6, {6, 6, 6, 6, 6, 6}, {}, "test"), "▶ 面数：6面 → 6面",
       "▶ 最大強化値：+3 → +3"},
      {0, twelve, twelve, "▶ 面数：12面 → 12面", "▶ 最大強化値：+0 → +0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faceLine);
    usePreset(c.presetIndex);
    const GameState offered =
        offeringFor(diceEvolutionChoice, c.dice).copyWith({.player = PlayerState{3, 3}});
    const GameState taken = engine().selectReward(offered, 0);
    EXPECT_EQ(taken.diceState, c.unchanged);
    EXPECT_EQ(taken.player, (PlayerState{1, 1}));
    EXPECT_THAT(newLines(offered, taken),
                ElementsAre("━━━ 🎲 サイコロ進化 ━━━", c.faceLine, "▶ 追加された出目：",
                            c.ceilingLine, "▶ デメリット：最大HP-5（3 → 1）", "━━━━━━━━━━━━━━━",
                            "➡️ FLOOR 6（ボス直前）"));
  }
}

TEST_F(RewardsTest, AdjustmentRaisesOneFaceThatIsNotOne) {
  struct Case {
    int presetIndex;
    std::optional<DiceState> dice;
    // Index into the faces that can still rise, not into all faces: with gamble the candidates are
    // indexes 3, 4 and 5, so a draw of 2 gives index 5.
    int drawn;
    DiceState adjusted;
    const char* line;
  };
  const Case cases[] = {
      // gamble: only the three 8s can rise; the draw picks the last of them
      {3, std::nullopt, 2, die(6, {1, 1, 1, 8, 8, 8}, {{5, 1}}, "gamble"),
       "⬆️ 出目調整：出目 8 が 8 → 9 に強化"},
      // normal: the first candidate is the 2, already boosted once; the 1 is skipped
      {0, die(6, {1, 2, 3, 4, 5, 6}, {{1, 1}}, "normal"), 0,
       die(6, {1, 2, 3, 4, 5, 6}, {{1, 2}}, "normal"),
       "⬆️ 出目調整：出目 2 が 3 → 4 に強化"},
      // a face at the ceiling is no candidate: draw 1 of (5, 6) picks the 6
      {0, die(8, {1, 2, 3, 4, 5, 6, 3, 4}, {{1, 2}, {2, 2}, {3, 2}, {6, 2}, {7, 2}}, "normal"), 1,
       die(8, {1, 2, 3, 4, 5, 6, 3, 4}, {{1, 2}, {2, 2}, {3, 2}, {6, 2}, {7, 2}, {5, 1}}, "normal"),
       "⬆️ 出目調整：出目 6 が 6 → 7 に強化"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    usePreset(c.presetIndex);
    draws({c.drawn});
    const GameState offered = offeringFor(diceAdjustmentChoice, c.dice);
    const GameState taken = engine().selectReward(offered, 0);
    EXPECT_EQ(taken.diceState, c.adjusted);
    EXPECT_THAT(newLines(offered, taken), ElementsAre(c.line, "➡️ FLOOR 6（ボス直前）"));
  }
}

TEST_F(RewardsTest, AdjustmentWithNothingToRaiseDrawsNothingAndSaysSo) {
  // Three ways to have no candidate: the twelve-sided die has a ceiling of 0, the second die has
  // each face above 1 at its ceiling of 3, and the third consists of 1s, which are not raised.
  const DiceState cases[] = {
      die(12, {1, 2, 3, 4, 5, 6, 3, 4, 1, 6, 2, 5}, {}, "normal"),
      die(6, {1, 2, 3, 4, 5, 6}, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, "normal"),
      die(6, {1, 1, 1, 1, 1, 1}, {}, "normal"),
  };
  for (const DiceState& dice : cases) {
    SCOPED_TRACE(dice.faceCount);
    const GameState offered = offeringFor(diceAdjustmentChoice, dice);
    const GameState taken = engine().selectReward(offered, 0);
    EXPECT_EQ(taken.diceState, dice);
    EXPECT_THAT(newLines(offered, taken),
                ElementsAre("⬆️ 出目調整：ランダムな出目に+1",
                            "➡️ FLOOR 6（ボス直前）"));
  }
}

TEST_F(RewardsTest, TheFloorAfterARewardOpensItsStop) {
  struct Case {
    int floor;
    ViewState view;
    // A reward taken on floor 6 leaves the run on 6.
    int nextFloor;
  };
  const Case cases[] = {
      {1, ViewState::shop, 2},  {2, ViewState::event, 3},    {3, ViewState::shop, 4},
      {4, ViewState::event, 5}, {5, ViewState::bossPrep, 6}, {6, ViewState::bossPrep, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    // Entering a shop picks four items at two draws each and entering an event uses one draw,
    // while boss preparation uses none. The draws must be queued before advanceFromReward runs.
    if (c.view == ViewState::shop) {
      drawFullShop();
    } else if (c.view == ViewState::event) {
      draws({4});
    }
    const GameState reward = freshRun().copyWith({.view = ViewState::reward, .floor = c.floor});
    const GameState next = engine().advanceFromReward(reward);
    EXPECT_EQ(next.view, c.view);
    EXPECT_EQ(next.floor, c.nextFloor);
  }
}

}  // namespace
}  // namespace saikoro
