#include "items.hpp"

#include "queries.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

// Undoes the damage of a turn that ended on a 1: the hit points recorded at
// the start of the last roll come back. While a death is pending the token
// is the only way on, so the checks on the last roll are skipped.
GameState useRerollToken(const GameState& s) {
  const BattleFlags& flags = s.battle;
  if (!s.pendingDeath) {
    if (!flags.lastRoll) {
      return s.withLine<LogMessage::rerollTokenBeforeRoll>();
    }
    if (*flags.lastRoll != 1) {
      return s.withLine<LogMessage::rerollTokenOnlyOnOne>();
    }
  }
  if (!flags.hpBeforeTurn) {
    return s.withLine<LogMessage::rerollTokenNoRecord>();
  }
  const int restored = clampInt(*flags.hpBeforeTurn, 1, s.player.maxHp);
  return s
      .copyWith({.player = s.player.copyWith(restored),
                 .battle = flags.copyWith({.clearHpBeforeTurn = true}),
                 .usedItemThisTurn = false,
                 .pendingDeath = false})
      .withLine<LogMessage::rerollTokenUsed>(restored);
}

GameState useSafetyNet(const GameState& s) {
  return s.copyWith({.battle = s.battle.copyWith({.safetyNetActive = true})})
      .withLine<LogMessage::safetyNetArmed>();
}

GameState useDoubler(const GameState& s) {
  return s.copyWith({.battle = s.battle.copyWith({.doublerActive = true})})
      .withLine<LogMessage::doublerArmed>();
}

GameState useLimitBreak(const GameState& s) {
  return s
      .copyWith(
          {.player = withMaxHpChange(s.player, -5, 0),
           .battle = s.battle.copyWith({.limitBreakActive = true, .limitBreakConsumed = false})})
      .withLine<LogMessage::limitBreakArmed>();
}

GameState useAllInSwitch(const GameState& s) {
  return s
      .copyWith({.player = withHpChange(s.player, -10),
                 .battle = s.battle.copyWith({.allInActive = true})})
      .withLine<LogMessage::allInArmed>();
}

GameState useHealPack(const GameState& s) {
  return s.copyWith({.player = withHpChange(s.player, 10)}).withLine<LogMessage::healPackUsed>();
}

GameState useArmorPlating(const GameState& s) {
  return s.copyWith({.player = withMaxHpChange(s.player, 5, 5)})
      .withLine<LogMessage::armorPlatingUsed>();
}

// Removes the debuff with the most turns left. The rules refuse the purifier
// while no debuff runs, so it is never spent for nothing.
GameState usePurifier(const GameState& s) {
  const std::optional<EventEffectType> debuff = debuffToPurify(s);
  if (!debuff) {
    return s.withLine<LogMessage::nothingToPurify>();
  }
  return s.copyWith({.battle = s.battle.copyWith({.effects = s.battle.effects.erased(*debuff)})})
      .withLine<LogMessage::purified>(*debuff);
}

}  // namespace

GameState spendItem(const GameState& state, ItemType item) {
  return state.copyWith(
      {.inventory = state.inventory.set(item, state.inventory.valueOr(item, 0) - 1),
       .usedItemThisTurn = true});
}

GameState applyItem(const GameState& state, ItemType item) {
  switch (item) {
    case ItemType::rerollToken:
      return useRerollToken(state);
    case ItemType::safetyNet:
      return useSafetyNet(state);
    case ItemType::doubler:
      return useDoubler(state);
    case ItemType::limitBreak:
      return useLimitBreak(state);
    case ItemType::allInSwitch:
      return useAllInSwitch(state);
    case ItemType::healPack:
      return useHealPack(state);
    case ItemType::armorPlating:
      return useArmorPlating(state);
    case ItemType::purifier:
      return usePurifier(state);
  }
  return state;
}

}  // namespace saikoro
