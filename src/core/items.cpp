#include "items.hpp"

#include <fmt/format.h>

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
      return s.withLine("🎟 再振りトークン：まだロールしていません");
    }
    if (*flags.lastRoll != 1) {
      return s.withLine("🎟 再振りトークン：出目が「1」の時のみ使用可能");
    }
  }
  if (!flags.hpBeforeTurn) {
    return s.withLine("🎟 再振りトークン：使用できません（HP記録なし）");
  }
  const int restored = clampInt(*flags.hpBeforeTurn, 1, s.player.maxHp);
  return s
      .copyWith({.player = s.player.copyWith(restored),
                 .battle = flags.copyWith({.clearHpBeforeTurn = true}),
                 .usedItemThisTurn = false,
                 .pendingDeath = false})
      .withLine(
          "🎟 再振りトークン：「1」で受けたダメージを無効化！HP回復 → {}",
          restored);
}

GameState useSafetyNet(const GameState& s) {
  return s.copyWith({.battle = s.battle.copyWith({.safetyNetActive = true})})
      .withLine("🛡 セーフティネット：戦闘で最初の「1」を無視");
}

GameState useDoubler(const GameState& s) {
  // Kept whole: clang-format would split the wide text.
  // clang-format off
  constexpr std::string_view line = "🧰 倍化装置：次に止めた時のダメージ×2（次の敵ターン被ダメ+50%）";
  // clang-format on
  return s.copyWith({.battle = s.battle.copyWith({.doublerActive = true})}).withLine(line);
}

GameState useLimitBreak(const GameState& s) {
  return s
      .copyWith(
          {.player = withMaxHpChange(s.player, -5, 0),
           .battle = s.battle.copyWith({.limitBreakActive = true, .limitBreakConsumed = false})})
      .withLine("🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）");
}

GameState useAllInSwitch(const GameState& s) {
  return s
      .copyWith({.player = withHpChange(s.player, -10),
                 .battle = s.battle.copyWith({.allInActive = true})})
      .withLine("🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない");
}

GameState useHealPack(const GameState& s) {
  return s.copyWith({.player = withHpChange(s.player, 10)}).withLine("💊 回復パック：HP+10");
}

GameState useArmorPlating(const GameState& s) {
  return s.copyWith({.player = withMaxHpChange(s.player, 5, 5)})
      .withLine("🛡 増設装甲：最大HP+5（HPも+5）");
}

// Removes the debuff with the most turns left. The rules refuse the purifier
// while no debuff runs, so it is never spent for nothing.
GameState usePurifier(const GameState& s) {
  const std::optional<EventEffectType> debuff = debuffToPurify(s);
  if (!debuff) {
    return s.withLine(kNothingToPurifyLine);
  }
  return s.copyWith({.battle = s.battle.copyWith({.effects = s.battle.effects.erased(*debuff)})})
      .withLine("🧼 浄化装置：{}を解除", effectName(*debuff));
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
