#include "models.hpp"

#include <utility>

namespace saikoro {
namespace {

template <class T>
void take(T& field, std::optional<T>& given) {
  if (given) {
    field = std::move(*given);
  }
}

// The given value, moved out of the changes, or else the old one. Every
// field of a new state is made once: a copy of a shared list costs an atomic
// count, so none is copied only to be replaced.
template <class T>
T chosen(std::optional<T>& given, const T& old) {
  if (given) {
    return std::move(*given);
  }
  return old;
}

template <class T>
std::optional<T> chosen(std::optional<T>& given, const std::optional<T>& old, bool clear) {
  if (clear) {
    return std::nullopt;
  }
  if (given) {
    return std::move(given);
  }
  return old;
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

BattleFlags BattleFlags::copyWith(BattleFlagsChanges c) const {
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

GameState GameState::copyWith(GameStateChanges c) const {
  return GameState{
      .view = chosen(c.view, view),
      .outcome = chosen(c.outcome, outcome, false),
      .floor = chosen(c.floor, floor),
      .maxFloor = kMaxFloor,
      .gold = chosen(c.gold, gold),
      .player = chosen(c.player, player),
      .enemy = chosen(c.enemy, enemy),
      .battle = chosen(c.battle, battle),
      .inventory = chosen(c.inventory, inventory),
      .usedItemThisTurn = chosen(c.usedItemThisTurn, usedItemThisTurn),
      .presetName = presetName,
      .shopOffers = chosen(c.shopOffers, shopOffers),
      .eventState = chosen(c.eventState, eventState, c.clearEventState),
      .pendingDeath = chosen(c.pendingDeath, pendingDeath),
      .log = chosen(c.log, log),
      .diceState = chosen(c.diceState, diceState, false),
      .equippedSkills = chosen(c.equippedSkills, equippedSkills),
      .ownedSkills = chosen(c.ownedSkills, ownedSkills),
      .skillCooldowns = chosen(c.skillCooldowns, skillCooldowns),
      .pendingRewardChoices =
          chosen(c.pendingRewardChoices, pendingRewardChoices, c.clearPendingRewardChoices),
      .shopRerollCount = chosen(c.shopRerollCount, shopRerollCount),
  };
}

GameState GameState::withLine(std::string line) const {
  return copyWith({.log = log.appended(std::move(line))});
}

}  // namespace saikoro
