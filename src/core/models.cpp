#include "models.hpp"

#include <utility>

namespace saikoro {
namespace {

template <class T>
void take(T& field, const std::optional<T>& given) {
  if (given) {
    field = *given;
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

BattleFlags BattleFlags::copyWith(const BattleFlagsChanges& c) const {
  BattleFlags next = *this;
  take(next.accumulatedDamage, c.accumulatedDamage);
  if (c.lastRoll) {
    next.lastRoll = c.lastRoll;
  }
  take(next.safetyNetActive, c.safetyNetActive);
  take(next.safetyNetConsumed, c.safetyNetConsumed);
  take(next.doublerActive, c.doublerActive);
  take(next.limitBreakActive, c.limitBreakActive);
  take(next.limitBreakConsumed, c.limitBreakConsumed);
  take(next.allInActive, c.allInActive);
  take(next.effects, c.effects);
  if (c.foresightNext) {
    next.foresightNext = c.foresightNext;
  }
  if (c.hpBeforeTurn) {
    next.hpBeforeTurn = c.hpBeforeTurn;
  }
  take(next.safetySkillActive, c.safetySkillActive);
  take(next.littleExtraActive, c.littleExtraActive);
  take(next.rollCountThisBattle, c.rollCountThisBattle);
  take(next.lifeInsuranceUsed, c.lifeInsuranceUsed);
  take(next.boss1FirstHitTaken, c.boss1FirstHitTaken);
  take(next.boss3RollIndex, c.boss3RollIndex);
  take(next.boss4NextFixed, c.boss4NextFixed);
  if (c.clearLastRoll) {
    next.lastRoll.reset();
  }
  if (c.clearForesightNext) {
    next.foresightNext.reset();
  }
  if (c.clearHpBeforeTurn) {
    next.hpBeforeTurn.reset();
  }
  return next;
}

std::vector<int> DiceState::getEffectiveFaces() const {
  std::vector<int> faces;
  faces.reserve(baseFaces.size());
  for (std::size_t i = 0; i < baseFaces.size(); ++i) {
    faces.push_back(baseFaces[i] + boosts.valueOr(static_cast<int>(i), 0));
  }
  return faces;
}

GameState GameState::copyWith(const GameStateChanges& c) const {
  GameState next = *this;
  take(next.view, c.view);
  if (c.outcome) {
    next.outcome = c.outcome;
  }
  take(next.floor, c.floor);
  take(next.gold, c.gold);
  take(next.player, c.player);
  take(next.enemy, c.enemy);
  take(next.battle, c.battle);
  take(next.inventory, c.inventory);
  take(next.usedItemThisTurn, c.usedItemThisTurn);
  take(next.shopOffers, c.shopOffers);
  if (c.eventState) {
    next.eventState = c.eventState;
  }
  take(next.pendingDeath, c.pendingDeath);
  take(next.log, c.log);
  if (c.diceState) {
    next.diceState = c.diceState;
  }
  take(next.equippedSkills, c.equippedSkills);
  take(next.ownedSkills, c.ownedSkills);
  take(next.skillCooldowns, c.skillCooldowns);
  if (c.pendingRewardChoices) {
    next.pendingRewardChoices = c.pendingRewardChoices;
  }
  take(next.shopRerollCount, c.shopRerollCount);
  if (c.clearEventState) {
    next.eventState.reset();
  }
  if (c.clearPendingRewardChoices) {
    next.pendingRewardChoices.reset();
  }
  next.maxFloor = kMaxFloor;
  return next;
}

GameState GameState::withLine(std::string line) const {
  GameState next = *this;
  next.log = log.appended(std::move(line));
  next.maxFloor = kMaxFloor;
  return next;
}

}  // namespace saikoro
