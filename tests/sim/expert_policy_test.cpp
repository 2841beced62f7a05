#include "sim/expert_policy.hpp"

#include <gtest/gtest.h>

#include "sim_fixture.hpp"

namespace saikoro::sim {
namespace {

// The expert's decisions, one situation at a time.
class ExpertTest : public ::testing::Test {
 protected:
  Action decide(const GameState& s, int preset = 0) {
    const GameEngine engine = lookingEngine(preset);
    return ExpertPolicy().decide(s, engine, m_rng, m_odds);
  }

  // In battle against the mid-boss of floor 3 (40 hit points, attack 9).
  static GameState fight(int bank, int floor = 3) {
    const GameState s = freshRun().copyWith({.floor = floor, .enemy = midBoss(0)});
    return withFlags(s, {.accumulatedDamage = bank, .rollCountThisBattle = bank > 0 ? 3 : 0});
  }

  static GameState holding(const GameState& s, ItemType item, int count = 1) {
    return s.copyWith({.inventory = s.inventory.set(item, count)});
  }

  ScriptedRng m_rng;  // the expert draws nothing
  TurnOddsStore m_odds;
};

TEST_F(ExpertTest, StopsWhenTheBankKillsAndRollsWhileNothingCanBust) {
  EXPECT_EQ(decide(fight(40)), Action(Stop{}));
  EXPECT_EQ(decide(withFlags(fight(30), {.safetyNetActive = true})), Action(Roll{}));
  EXPECT_EQ(decide(withFlags(fight(39), {.foresightNext = 2})), Action(Roll{}));
  EXPECT_EQ(decide(fight(0)), Action(Roll{}));
}

TEST_F(ExpertTest, WeighsTheBustAgainstWhatTheBankWouldDeal) {
  // With no attack to spare a STOP short of the kill is the end: roll on.
  EXPECT_EQ(decide(fight(26).copyWith({.player = PlayerState{5, 40}})), Action(Roll{}));
  // A fresh bank of 2 is worth little; a large one is not thrown away.
  EXPECT_EQ(decide(fight(2)), Action(Roll{}));
  EXPECT_EQ(decide(fight(26)), Action(Stop{}));
  // A foreseen 1 busts for sure.
  EXPECT_EQ(decide(withFlags(fight(5), {.foresightNext = 1})), Action(Stop{}));
}

TEST_F(ExpertTest, ArmsTheDoublerOnlyForTheKill) {
  EXPECT_EQ(decide(holding(fight(20), ItemType::doubler)), Action(UseItem{ItemType::doubler}));
  EXPECT_EQ(decide(holding(fight(12), ItemType::doubler)), Action(Roll{}));
}

TEST_F(ExpertTest, ASafetyNetKeepsALargeBankRolling) {
  EXPECT_EQ(decide(holding(fight(26), ItemType::safetyNet)), Action(UseItem{ItemType::safetyNet}));
  EXPECT_EQ(decide(holding(fight(26), ItemType::safetyNet).copyWith({.usedItemThisTurn = true})),
            Action(Stop{}));
}

TEST_F(ExpertTest, KeepsTheLittleExtraForTheBoss) {
  const auto withLittleExtra = [](const GameState& s) {
    return s.copyWith({.equippedSkills = SkillList{SkillType::littleExtra}});
  };
  EXPECT_EQ(decide(withLittleExtra(fight(0, 3))), Action(ActivateLittleExtra{}));
  EXPECT_EQ(decide(withLittleExtra(fight(0, 5))), Action(Roll{}));
  EXPECT_EQ(decide(withLittleExtra(fight(0, 6))), Action(ActivateLittleExtra{}));
}

TEST_F(ExpertTest, GrowsTheDieOnlyWhenItHelps) {
  auto reward = [](const GameState& s, RewardChoiceType first, PlayerState player) {
    return s.copyWith({.view = ViewState::reward,
                       .player = player,
                       .pendingRewardChoices = RewardChoices{
                           RewardChoice{first, "", std::nullopt, std::nullopt},
                           RewardChoice{RewardChoiceType::hpRecover, "", 15, std::nullopt}}});
  };
  const GameState s = freshRun();
  // Six faces to eight adds a 3 and a 4: fewer 1s.
  EXPECT_EQ(decide(reward(s, RewardChoiceType::diceEvolution, {40, 40})), Action(SelectReward{0}));
  const GameState eight = s.copyWith(
      {.diceState = GameEngine::evolveDice(GameEngine::initialDiceState(dicePresets[0]))});
  // Eight to ten adds a 1.
  EXPECT_EQ(decide(reward(eight, RewardChoiceType::diceEvolution, {40, 40})),
            Action(SelectReward{1}));
  EXPECT_EQ(decide(reward(s, RewardChoiceType::diceAdjustment, {20, 40})), Action(SelectReward{1}));
}

}  // namespace
}  // namespace saikoro::sim
