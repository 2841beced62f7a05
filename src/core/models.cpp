#include "models.hpp"

#include <utility>

namespace saikoro {
namespace {

// Takes a field of the changes when given: moved from when the changes are
// a temporary (the usual call), copied when they are not.
template <class T, class Given>
void take(T& field, Given&& given) {
  if (given) {
    field = *std::forward<Given>(given);
  }
}

}  // namespace

BattleFlags BattleFlags::initial(bool safetyNetActive, Effects effects,
                                 std::optional<int> foresightNext) {
  BattleFlags flags;
  flags.safetyNetActive = safetyNetActive;
  flags.effects = std::move(effects);
  flags.foresightNext = foresightNext;
  return flags;
}

namespace {

template <class Changes>
BattleFlags changedFlags(const BattleFlags& old, Changes&& changes) {
  BattleFlags next = old;
  take(next.accumulatedDamage, changes.accumulatedDamage);
  if (changes.lastRoll) {
    next.lastRoll = changes.lastRoll;
  }
  take(next.safetyNetActive, changes.safetyNetActive);
  take(next.safetyNetConsumed, changes.safetyNetConsumed);
  take(next.doublerActive, changes.doublerActive);
  take(next.limitBreakActive, changes.limitBreakActive);
  take(next.limitBreakConsumed, changes.limitBreakConsumed);
  take(next.allInActive, changes.allInActive);
  take(next.effects, std::forward<Changes>(changes).effects);
  if (changes.foresightNext) {
    next.foresightNext = changes.foresightNext;
  }
  if (changes.hpBeforeTurn) {
    next.hpBeforeTurn = changes.hpBeforeTurn;
  }
  take(next.safetySkillActive, changes.safetySkillActive);
  take(next.littleExtraActive, changes.littleExtraActive);
  take(next.rollCountThisBattle, changes.rollCountThisBattle);
  take(next.lifeInsuranceUsed, changes.lifeInsuranceUsed);
  take(next.boss1FirstHitTaken, changes.boss1FirstHitTaken);
  take(next.boss3RollIndex, changes.boss3RollIndex);
  take(next.boss4NextFixed, changes.boss4NextFixed);
  if (changes.clearLastRoll) {
    next.lastRoll.reset();
  }
  if (changes.clearForesightNext) {
    next.foresightNext.reset();
  }
  if (changes.clearHpBeforeTurn) {
    next.hpBeforeTurn.reset();
  }
  return next;
}

}  // namespace

BattleFlags BattleFlags::copyWith(BattleFlagsChanges&& changes) const {
  return changedFlags(*this, std::move(changes));
}

BattleFlags BattleFlags::copyWith(const BattleFlagsChanges& changes) const {
  return changedFlags(*this, changes);
}

std::vector<int> DiceState::getEffectiveFaces() const {
  std::vector<int> faces;
  faces.reserve(baseFaces.size());
  for (std::size_t i = 0; i < baseFaces.size(); ++i) {
    faces.push_back(effectiveFace(i));
  }
  return faces;
}

int DiceState::effectiveFace(std::size_t position) const {
  return baseFaces[position] + boosts.valueOr(static_cast<int>(position), 0);
}

namespace {

template <class Changes>
GameState changedState(const GameState& old, Changes&& changes) {
  // A copy costs no more than a count per shared list, so the fields that
  // change are simply copied first and then replaced.
  GameState next = old;
  next.maxFloor = GameState::kMaxFloor;
  take(next.view, changes.view);
  take(next.outcome, changes.outcome);
  take(next.floor, changes.floor);
  take(next.gold, changes.gold);
  take(next.player, changes.player);
  take(next.enemy, changes.enemy);
  take(next.battle, std::forward<Changes>(changes).battle);
  take(next.inventory, std::forward<Changes>(changes).inventory);
  take(next.usedItemThisTurn, changes.usedItemThisTurn);
  take(next.shopOffers, std::forward<Changes>(changes).shopOffers);
  take(next.eventState, changes.eventState);
  take(next.pendingDeath, changes.pendingDeath);
  take(next.log, std::forward<Changes>(changes).log);
  take(next.diceState, std::forward<Changes>(changes).diceState);
  take(next.equippedSkills, std::forward<Changes>(changes).equippedSkills);
  take(next.ownedSkills, std::forward<Changes>(changes).ownedSkills);
  take(next.skillCooldowns, std::forward<Changes>(changes).skillCooldowns);
  take(next.pendingRewardChoices, std::forward<Changes>(changes).pendingRewardChoices);
  take(next.shopRerollCount, changes.shopRerollCount);
  if (changes.clearEventState) {
    next.eventState.reset();
  }
  if (changes.clearPendingRewardChoices) {
    next.pendingRewardChoices.reset();
  }
  return next;
}

}  // namespace

GameState GameState::copyWith(GameStateChanges&& changes) const {
  return changedState(*this, std::move(changes));
}

GameState GameState::copyWith(const GameStateChanges& changes) const {
  return changedState(*this, changes);
}

GameState GameState::withLine(std::string line) const {
  return copyWith({.log = log.appended(std::move(line))});
}

}  // namespace saikoro
