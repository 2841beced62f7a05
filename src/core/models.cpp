#include "models.hpp"

#include <utility>

namespace saikoro {
namespace {

// Each helper takes a field of the changes: moved from when the changes are
// a temporary (the usual call), copied when they are not.
template <class T, class Given>
void take(T& field, Given&& given) {
  if (given) {
    field = *std::forward<Given>(given);
  }
}

// The given value or else the old one. Every field of a new state is made
// once: a copy of a shared list costs an atomic count, so none is copied
// only to be replaced.
template <class T, class Given>
T chosen(Given&& given, const T& old) {
  if (given) {
    return *std::forward<Given>(given);
  }
  return old;
}

template <class T, class Given>
std::optional<T> chosen(Given&& given, const std::optional<T>& old, bool clear) {
  if (clear) {
    return std::nullopt;
  }
  if (given) {
    return std::forward<Given>(given);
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
    faces.push_back(baseFaces[i] + boosts.valueOr(static_cast<int>(i), 0));
  }
  return faces;
}

namespace {

template <class Changes>
GameState changedState(const GameState& old, Changes&& changes) {
  const auto field = [&](auto member) -> decltype(auto) {
    return (std::forward<Changes>(changes).*member);
  };
  using C = GameStateChanges;
  return GameState{
      .view = chosen(field(&C::view), old.view),
      .outcome = chosen(field(&C::outcome), old.outcome, false),
      .floor = chosen(field(&C::floor), old.floor),
      .maxFloor = GameState::kMaxFloor,
      .gold = chosen(field(&C::gold), old.gold),
      .player = chosen(field(&C::player), old.player),
      .enemy = chosen(field(&C::enemy), old.enemy),
      .battle = chosen(field(&C::battle), old.battle),
      .inventory = chosen(field(&C::inventory), old.inventory),
      .usedItemThisTurn = chosen(field(&C::usedItemThisTurn), old.usedItemThisTurn),
      .presetName = old.presetName,
      .shopOffers = chosen(field(&C::shopOffers), old.shopOffers),
      .eventState = chosen(field(&C::eventState), old.eventState, changes.clearEventState),
      .pendingDeath = chosen(field(&C::pendingDeath), old.pendingDeath),
      .log = chosen(field(&C::log), old.log),
      .diceState = chosen(field(&C::diceState), old.diceState, false),
      .equippedSkills = chosen(field(&C::equippedSkills), old.equippedSkills),
      .ownedSkills = chosen(field(&C::ownedSkills), old.ownedSkills),
      .skillCooldowns = chosen(field(&C::skillCooldowns), old.skillCooldowns),
      .pendingRewardChoices = chosen(field(&C::pendingRewardChoices), old.pendingRewardChoices,
                                     changes.clearPendingRewardChoices),
      .shopRerollCount = chosen(field(&C::shopRerollCount), old.shopRerollCount),
  };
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
