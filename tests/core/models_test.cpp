#include "core/models.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/game_data.hpp"
#include "core/initial_state.hpp"

namespace saikoro {
namespace {

GameState freshRun() {
  return initialState(dicePresets[0], builtInBalance());
}

TEST(GameStateCopy, AbsentEventStateKeepsTheOldOne) {
  const GameState withEvent = freshRun().copyWith({.eventState = EventState{3, false}});
  // The change names gold alone; the event must come through as it was.
  const GameState copy = withEvent.copyWith({.gold = 9});
  ASSERT_TRUE(copy.eventState.has_value());
  EXPECT_EQ(copy.eventState->eventIndex, 3);
}

TEST(GameStateCopy, ClearEventStateWinsOverAGivenEventState) {
  const GameState withEvent = freshRun().copyWith({.eventState = EventState{1, false}});
  // Value and clear flag contradict each other on purpose: neither the new event 2 nor the old
  // event 1 may remain.
  const GameState copy =
      withEvent.copyWith({.eventState = EventState{2, true}, .clearEventState = true});
  EXPECT_FALSE(copy.eventState.has_value());
}

TEST(GameStateCopy, PendingRewardChoicesAreClearedOnlyByTheirFlag) {
  const RewardChoices choices{{RewardChoiceType::skipReward, "❌ 受け取らない", {}, {}}};
  const GameState offered = freshRun().copyWith({.pendingRewardChoices = choices});
  // An empty change could mean keep or clear; here it means keep, so a floor change does not lose
  // the offer.
  EXPECT_TRUE(offered.copyWith({.floor = 2}).pendingRewardChoices.has_value());
  EXPECT_FALSE(
      offered.copyWith({.clearPendingRewardChoices = true}).pendingRewardChoices.has_value());
}

TEST(GameStateCopy, OutcomeAndDiceStateCannotBeCleared) {
  const GameState ended =
      freshRun().copyWith({.outcome = RunOutcome::lose,
                           .diceState = DiceState{6, DieFaces{1, 2, 3, 4, 5, 6}, {}, "normal"}});
  const GameState copy = ended.copyWith({.view = ViewState::runEnd});
  EXPECT_EQ(copy.outcome, RunOutcome::lose);
  EXPECT_TRUE(copy.diceState.has_value());
}

TEST(GameStateCopy, EveryCopyKeepsMaxFloorAndPresetName) {
  GameState tampered = freshRun();
  tampered.maxFloor = 99;
  for (const GameState& copy : {tampered.copyWith({}), tampered.copyWith({.floor = 5}),
                                tampered.withLine<LogMessage::bust>()}) {
    EXPECT_EQ(copy.maxFloor, 6);
    EXPECT_EQ(copy.presetName, "ノーマル");
  }
}

TEST(BattleFlagsCopy, ClearFlagsWinOverGivenValues) {
  const BattleFlags flags =
      BattleFlags::initial(false).copyWith({.lastRoll = 3, .foresightNext = 4, .hpBeforeTurn = 20});
  // foresightNext and hpBeforeTurn get a value together with their clear flag, while lastRoll gets
  // just the flag and would otherwise keep its 3.
  const BattleFlags cleared = flags.copyWith({.foresightNext = 4,
                                              .hpBeforeTurn = 7,
                                              .clearLastRoll = true,
                                              .clearForesightNext = true,
                                              .clearHpBeforeTurn = true});
  EXPECT_FALSE(cleared.foresightNext.has_value());
  EXPECT_FALSE(cleared.hpBeforeTurn.has_value());
  EXPECT_FALSE(cleared.lastRoll.has_value());
}

TEST(BattleFlagsCopy, AbsentArgumentsKeepEveryField) {
  // Values differ from the fresh ones, so a field that copyWith forgets to carry over makes the
  // comparison below fail.
  const BattleFlags flags = BattleFlags::initial(true).copyWith({.accumulatedDamage = 12,
                                                                 .lastRoll = 5,
                                                                 .doublerActive = true,
                                                                 .foresightNext = 2,
                                                                 .hpBeforeTurn = 30,
                                                                 .rollCountThisBattle = 4,
                                                                 .boss3RollIndex = 2});
  EXPECT_EQ(flags.copyWith({}), flags);
  const BattleFlags one = flags.copyWith({.limitBreakActive = true});
  EXPECT_TRUE(one.limitBreakActive);
  // Switching one flag on and off again must lead back to the start, which shows that the change
  // touched nothing else. An explicit false is a given value and not an absent one.
  EXPECT_EQ(one.copyWith({.limitBreakActive = false}), flags);
}

TEST(BattleFlagsInitial, StartsFreshAndCarriesOnlyWhatIsPassed) {
  const BattleFlags fresh = BattleFlags::initial(false);
  EXPECT_EQ(fresh.accumulatedDamage, 0);
  EXPECT_FALSE(fresh.lastRoll.has_value());
  EXPECT_TRUE(fresh.effects.empty());
  EXPECT_FALSE(fresh.foresightNext.has_value());
  EXPECT_EQ(fresh.rollCountThisBattle, 0);
  // A default-constructed value equals initial(false), so either can stand for a fresh battle.
  EXPECT_EQ(fresh, BattleFlags{});

  const Effects effects{{EventEffectType::foresight, 2}};
  const BattleFlags carried = BattleFlags::initial(true, effects, 5);
  EXPECT_TRUE(carried.safetyNetActive);
  EXPECT_EQ(carried.effects, effects);
  EXPECT_EQ(carried.foresightNext, 5);
}

TEST(DiceStateFaces, BoostsApplyByPosition) {
  const DiceState dice{6, DieFaces{1, 3, 3}, Boosts{{1, 2}}, "stable"};
  EXPECT_EQ(dice.getEffectiveFaces(), (std::vector<int>{1, 5, 3}));
}

TEST(StructuralSharing, ANewStateLeavesTheOldOneUnchanged) {
  const GameState old = freshRun().copyWith(
      {.battle = BattleFlags::initial(false, Effects{{EventEffectType::warp, 2}})});
  const GameState snapshot = old;

  const GameState next = old.withLine<LogMessage::bust>().withLine<LogMessage::roll>(2).copyWith(
      {.battle = old.battle.copyWith(
           {.effects =
                old.battle.effects.set(EventEffectType::warp, 1).set(EventEffectType::focus, 3)}),
       .inventory = old.inventory.set(ItemType::healPack, 2),
       .skillCooldowns = old.skillCooldowns.set(SkillType::littleExtra, 2)});

  EXPECT_EQ(old, snapshot);
  EXPECT_EQ(old.log.size(), 2u);
  EXPECT_EQ(old.inventory.valueOr(ItemType::healPack, -1), 0);
  EXPECT_EQ(old.battle.effects.valueOr(EventEffectType::warp, -1), 2);
  EXPECT_FALSE(old.battle.effects.contains(EventEffectType::focus));
  EXPECT_TRUE(old.skillCooldowns.empty());
  EXPECT_EQ(next.log.size(), 4u);
  EXPECT_EQ(next.inventory.valueOr(ItemType::healPack, -1), 2);
}

TEST(StructuralSharing, CopiesShareTheLogInsteadOfCopyingIt) {
  const GameState old = freshRun();
  const GameState next = old.copyWith({.gold = 5});
  EXPECT_TRUE(next.log.continues(old.log));
  EXPECT_TRUE(old.log.continues(next.log));
}

// The short lists and the maps are held in place: a change builds a new one
// and leaves the old one as it was.
TEST(HeldInPlace, AChangeLeavesTheOldListAsItWas) {
  const SkillList two{SkillType::safety, SkillType::calculator};
  const SkillList three = two.pushed(SkillType::lastStand);
  const SkillList lastTwo = three.without(0);
  EXPECT_EQ(two, (SkillList{SkillType::safety, SkillType::calculator}));
  EXPECT_EQ(three, (SkillList{SkillType::safety, SkillType::calculator, SkillType::lastStand}));
  EXPECT_EQ(lastTwo, (SkillList{SkillType::calculator, SkillType::lastStand}));
  EXPECT_EQ(three.without(3), three);
  EXPECT_FALSE(two == lastTwo);
  EXPECT_EQ(three.items(),
            (std::vector{SkillType::safety, SkillType::calculator, SkillType::lastStand}));
}

// What would outgrow its room is refused loudly rather than cut short.
TEST(HeldInPlace, NothingGrowsPastItsRoom) {
  const DieFaces twelve(std::vector<int>(12, 3));
  EXPECT_THROW(static_cast<void>(twelve.pushed(4)), std::length_error);

  Boosts boosts;
  for (int position = 0; position < 12; ++position) {
    boosts = boosts.set(position, 1);
  }
  EXPECT_EQ(boosts.set(11, 2).valueOr(11, 0), 2);  // a running entry takes no more room
  EXPECT_THROW(static_cast<void>(boosts.set(12, 1)), std::length_error);
}

TEST(OrderedMapOrder, RunningEntriesKeepTheirPlaceAndNewOnesGoLast) {
  // Setting focus a second time replaces 3 by 1 without moving it behind warp. Blessing is
  // appended, and erasing warp closes the gap, leaving focus, then blessing.
  const Effects effects = Effects{}
                              .set(EventEffectType::focus, 3)
                              .set(EventEffectType::warp, 2)
                              .set(EventEffectType::focus, 1)
                              .set(EventEffectType::blessing, 1)
                              .erased(EventEffectType::warp);
  std::vector<EventEffectType> order;
  // Walking the map checks the order itself.
  for (const auto& [effect, count] : effects) {
    order.push_back(effect);
  }
  EXPECT_EQ(order, (std::vector{EventEffectType::focus, EventEffectType::blessing}));
  EXPECT_EQ(effects.valueOr(EventEffectType::focus, 0), 1);
}

}  // namespace
}  // namespace saikoro
