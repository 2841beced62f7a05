#include "items.hpp"

#include "queries.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

// Undoes the damage of a turn that ended on a 1: the hit points recorded at
// the start of the last roll come back. While a death is pending the token
// is the only way on, so the checks on the last roll are skipped.
void useRerollToken(GameState& s) {
  BattleFlags& flags = s.battle;
  if (!s.pendingDeath) {
    if (!flags.lastRoll) {
      s.log.append<LogMessage::rerollTokenBeforeRoll>();
      return;
    }
    if (*flags.lastRoll != 1) {
      s.log.append<LogMessage::rerollTokenOnlyOnOne>();
      return;
    }
  }
  if (!flags.hpBeforeTurn) {
    s.log.append<LogMessage::rerollTokenNoRecord>();
    return;
  }
  const int restored = clampInt(*flags.hpBeforeTurn, 1, s.player.maxHp);
  s.player.hp = restored;
  flags.hpBeforeTurn.reset();
  s.usedItemThisTurn = false;
  s.pendingDeath = false;
  s.log.append<LogMessage::rerollTokenUsed>(restored);
}

void useSafetyNet(GameState& s) {
  s.battle.safetyNetActive = true;
  s.log.append<LogMessage::safetyNetArmed>();
}

void useDoubler(GameState& s) {
  s.battle.doublerActive = true;
  s.log.append<LogMessage::doublerArmed>();
}

void useLimitBreak(GameState& s) {
  s.player = withMaxHpChange(s.player, -5, 0);
  s.battle.limitBreakActive = true;
  s.battle.limitBreakConsumed = false;
  s.log.append<LogMessage::limitBreakArmed>();
}

void useAllInSwitch(GameState& s) {
  s.player = withHpChange(s.player, -10);
  s.battle.allInActive = true;
  s.log.append<LogMessage::allInArmed>();
}

void useHealPack(GameState& s) {
  s.player = withHpChange(s.player, 10);
  s.log.append<LogMessage::healPackUsed>();
}

void useArmorPlating(GameState& s) {
  s.player = withMaxHpChange(s.player, 5, 5);
  s.log.append<LogMessage::armorPlatingUsed>();
}

// Removes the debuff with the most turns left. The rules refuse the purifier
// while no debuff runs, so it is never spent for nothing.
void usePurifier(GameState& s) {
  const std::optional<EventEffectType> debuff = debuffToPurify(s);
  if (!debuff) {
    s.log.append<LogMessage::nothingToPurify>();
    return;
  }
  s.battle.effects = s.battle.effects.erased(*debuff);
  s.log.append<LogMessage::purified>(*debuff);
}

}  // namespace

void spendItem(GameState& state, ItemType item) {
  state.inventory = state.inventory.set(item, state.inventory.valueOr(item, 0) - 1);
  state.usedItemThisTurn = true;
}

void applyItem(GameState& state, ItemType item) {
  switch (item) {
    case ItemType::rerollToken:
      useRerollToken(state);
      return;
    case ItemType::safetyNet:
      useSafetyNet(state);
      return;
    case ItemType::doubler:
      useDoubler(state);
      return;
    case ItemType::limitBreak:
      useLimitBreak(state);
      return;
    case ItemType::allInSwitch:
      useAllInSwitch(state);
      return;
    case ItemType::healPack:
      useHealPack(state);
      return;
    case ItemType::armorPlating:
      useArmorPlating(state);
      return;
    case ItemType::purifier:
      usePurifier(state);
      return;
  }
}

}  // namespace saikoro
