// Item use: the controller spends the item, marks the turn, and then applies
// the item through its handler. Every handler publishes a second state.
#include <fmt/format.h>

#include "app/game_notifier.hpp"
#include "core/rule_math.hpp"

namespace saikoro {
namespace {

constexpr int kMaxHpCeiling = 99999;

}  // namespace

void GameNotifier::useItem(ItemType item) {
  if (m_state.view != ViewState::battle) {
    return;
  }
  const int count = m_state.inventory.valueOr(item, 0);
  if (count <= 0) {
    return;
  }
  if (m_state.usedItemThisTurn) {
    pushLog("⛔ このターンはもうアイテムを使えない");
    return;
  }
  // Spent before the handler runs: a refusing handler leaves it spent.
  publish(m_state.copyWith(
      {.inventory = m_state.inventory.set(item, count - 1), .usedItemThisTurn = true}));

  switch (item) {
    case ItemType::rerollToken:
      useRerollToken();
      break;
    case ItemType::safetyNet:
      useSafetyNet();
      break;
    case ItemType::doubler:
      useDoubler();
      break;
    case ItemType::limitBreak:
      useLimitBreak();
      break;
    case ItemType::allInSwitch:
      useAllInSwitch();
      break;
    case ItemType::healPack:
      useHealPack();
      break;
    case ItemType::armorPlating:
      useArmorPlating();
      break;
    case ItemType::purifier:
      pushLog("🧼 浄化装置：MVPではデバフ未実装（ログのみ）");
      break;
  }
}

// Undoes the damage of a turn that ended on a 1: the hit points recorded at
// the start of the last roll come back. While a death is pending the token
// is the only way on, so the checks on the last roll are skipped.
void GameNotifier::useRerollToken() {
  const BattleFlags& flags = m_state.battle;
  if (!m_state.pendingDeath) {
    if (!flags.lastRoll) {
      pushLog("🎟 再振りトークン：まだロールしていません");
      return;
    }
    if (*flags.lastRoll != 1) {
      pushLog("🎟 再振りトークン：出目が「1」の時のみ使用可能");
      return;
    }
  }
  if (!flags.hpBeforeTurn) {
    pushLog("🎟 再振りトークン：使用できません（HP記録なし）");
    return;
  }
  const int restored = clampInt(*flags.hpBeforeTurn, 1, m_state.player.maxHp);
  std::string line = fmt::format(
      "🎟 再振りトークン：「1」で受けたダメージを無効化！HP回復 → {}",
      restored);
  publish(m_state
              .copyWith({.player = m_state.player.copyWith(restored),
                         .battle = flags.copyWith({.clearHpBeforeTurn = true}),
                         .usedItemThisTurn = false,
                         .pendingDeath = false})
              .withLine(std::move(line)));
}

void GameNotifier::useSafetyNet() {
  publish(m_state.copyWith({.battle = m_state.battle.copyWith({.safetyNetActive = true})})
              .withLine("🛡 セーフティネット：戦闘で最初の「1」を無視"));
}

void GameNotifier::useDoubler() {
  // Kept whole: clang-format would split the wide text.
  // clang-format off
  constexpr std::string_view line = "🧰 倍化装置：次に止めた時のダメージ×2（次の敵ターン被ダメ+50%）";
  // clang-format on
  publish(m_state.copyWith({.battle = m_state.battle.copyWith({.doublerActive = true})})
              .withLine(std::string(line)));
}

void GameNotifier::useLimitBreak() {
  const int maxHp = clampInt(m_state.player.maxHp - 5, 1, kMaxHpCeiling);
  const int hp = clampInt(m_state.player.hp, 0, maxHp);
  publish(m_state
              .copyWith({.player = m_state.player.copyWith(hp, maxHp),
                         .battle = m_state.battle.copyWith(
                             {.limitBreakActive = true, .limitBreakConsumed = false})})
              .withLine("🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）"));
}

void GameNotifier::useAllInSwitch() {
  const int hp = clampInt(m_state.player.hp - 10, 0, m_state.player.maxHp);
  publish(m_state
              .copyWith({.player = m_state.player.copyWith(hp),
                         .battle = m_state.battle.copyWith({.allInActive = true})})
              .withLine("🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない"));
}

void GameNotifier::useHealPack() {
  const int hp = clampInt(m_state.player.hp + 10, 0, m_state.player.maxHp);
  publish(
      m_state.copyWith({.player = m_state.player.copyWith(hp)}).withLine("💊 回復パック：HP+10"));
}

void GameNotifier::useArmorPlating() {
  const int maxHp = clampInt(m_state.player.maxHp + 5, 0, kMaxHpCeiling);
  const int hp = clampInt(m_state.player.hp + 5, 0, maxHp);
  publish(m_state.copyWith({.player = m_state.player.copyWith(hp, maxHp)})
              .withLine("🛡 増設装甲：最大HP+5（HPも+5）"));
}

}  // namespace saikoro
