#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text_language.hpp"

// The messages of the run log: what each line says, and what its arguments
// are. A rule logs a message with its arguments as values; the text is made
// only where the log is shown or printed (log_text.hpp).
namespace saikoro {

enum class LogMessage : std::uint8_t {
  // A run and its battles begin.
  runStart,
  battleStart,
  battleStartMidBoss,
  battleStartBoss,
  bossAbility,
  foresight,
  restPoint,
  bossFloor,
  // ROLL.
  boss3FixedFace,
  boss4FixedFaceEnds,
  lifeInsurance,
  rollWithLittleExtra,
  roll,
  recoilOnRoll,
  safetyNetUsed,
  limitBreakUsed,
  allInKept,
  bust,
  calculator,
  // STOP.
  recoilOnStop,
  safetySkill,
  lastStand,
  boss1FirstHit,
  boss1Nullified,
  boss2Evaded,
  boss4NotTriggered,
  boss4Triggered,
  stopDamage,
  enemyHp,
  // The enemy's turn and falling.
  enemyTurnAfterBust,
  enemyTurnAfterStop,
  blessingUsed,
  enemyAttack,
  playerHp,
  turnTicks,
  battleTicks,
  effectEnded,
  effectTicked,
  fellInBattle,
  fellToRecoil,
  awaitingRescue,
  runGivenUp,
  // A won battle and its rewards.
  finalReward,
  runClear,
  bonusDrop,
  battleReward,
  chooseReward,
  hpRecovered,
  evolutionHeading,
  evolutionFaceCount,
  evolutionAddedFaces,
  evolutionAddedNoFaces,
  evolutionMaxBoost,
  evolutionCost,
  evolutionEnd,
  faceAdjusted,
  randomFaceAdjusted,
  skillGained,
  skillAutoEquipped,
  skillKeptUnequipped,
  rewardSkipped,
  // The shop.
  shopOpened,
  itemBought,
  skillBought,
  shopSkillEquipped,
  shopSkillKept,
  shopRerolled,
  tooLittleGold,
  rerollTooDear,
  // Items.
  itemAlreadyUsed,
  rerollTokenBeforeRoll,
  rerollTokenOnlyOnOne,
  rerollTokenNoRecord,
  rerollTokenUsed,
  safetyNetArmed,
  doublerArmed,
  limitBreakArmed,
  allInArmed,
  healPackUsed,
  armorPlatingUsed,
  nothingToPurify,
  purified,
  // Skills and effects.
  effectDescription,
  littleExtraActivated,
  skillsEquippedNone,
  skillsEquippedOne,
  skillsEquippedTwo,
  // Events.
  eventStart,
  eventChoice,
  eventBenefit,
  eventGold,
  eventItem,
  eventHeal,
  eventHpCost,
  eventMaxHpCost,
  eventEffect,
  eventFocus,
  eventBlessing,
  eventCost,
};

// What an argument of a message is, and so how it is shown: a number as it
// is, a table entry by its name in the language asked for.
enum class LogArgument : std::uint8_t {
  none,
  number,
  item,         // an ItemType
  skill,        // a SkillType
  effect,       // an EventEffectType, by its name
  description,  // an EventEffectType, by its description
  enemy,        // an enemy (enemyNumber), by its name
  ability,      // an enemy (enemyNumber), by its ability's summary
  preset,       // a die preset, by its position in the preset list
  event,        // an event, by its position in the event table
  choiceKey,    // an event choice (eventChoiceNumber) ...
  choiceLabel,
  choiceBenefit,
  choiceCost,
};

inline constexpr std::size_t kMaxLogArguments = 4;

struct LogMessageRow {
  LogMessage message;
  std::string_view format;  // fmt's, in the game's Japanese
  std::array<LogArgument, kMaxLogArguments> arguments;
};

namespace log_rows {
using enum LogArgument;
using enum LogMessage;
constexpr std::array<LogArgument, kMaxLogArguments> kNone{};
constexpr std::array<LogArgument, kMaxLogArguments> kOne{number};
constexpr std::array<LogArgument, kMaxLogArguments> kTwo{number, number};
constexpr std::array<LogArgument, kMaxLogArguments> kThree{number, number, number};

// clang-format off
inline constexpr std::array kLogMessages{
    LogMessageRow{runStart, SAIKORO_TEXT("log", "🧾 RUN開始：プリセット「{}」"), {preset}},
    LogMessageRow{battleStart, SAIKORO_TEXT("log", "⚔️ BATTLE START：敵「{}」"), {enemy}},
    LogMessageRow{battleStartMidBoss, SAIKORO_TEXT("log", "⚔️ BATTLE START：敵「{}」（中ボス）"), {enemy}},
    LogMessageRow{battleStartBoss, SAIKORO_TEXT("log", "⚔️ BATTLE START：敵「{}」（BOSS）"), {enemy}},
    LogMessageRow{bossAbility, SAIKORO_TEXT("log", "🧠 能力（要約）：{}"), {ability}},
    LogMessageRow{foresight, SAIKORO_TEXT("log", "🔮 先読み：次の出目は {}"), kOne},
    LogMessageRow{restPoint, SAIKORO_TEXT("log", "🛏 回復ポイント：HP+{}（{}/{}）"), kThree},
    LogMessageRow{bossFloor, SAIKORO_TEXT("log", "➡️ FLOOR {}（ボス直前）"), kOne},
    LogMessageRow{boss3FixedFace, SAIKORO_TEXT("log", "🎯 妨害型能力：出目固定 → {}"), kOne},
    LogMessageRow{boss4FixedFaceEnds, SAIKORO_TEXT("log", "🎯 メタボス能力：出目固定終了 → {}"), kOne},
    LogMessageRow{lifeInsurance, SAIKORO_TEXT("log", "🛡️ 生命保険：1を回避 → {}（今戦闘残り0回）"), kOne},
    LogMessageRow{rollWithLittleExtra, SAIKORO_TEXT("log", "🎲 ROLL: {} ➕ 少しの追加：+1 → {}"), kTwo},
    LogMessageRow{roll, SAIKORO_TEXT("log", "🎲 ROLL: {}"), kOne},
    LogMessageRow{recoilOnRoll, SAIKORO_TEXT("log", "🩸 反動：ROLLでHP-1"), kNone},
    LogMessageRow{safetyNetUsed, SAIKORO_TEXT("log", "🛡 セーフティネット発動：この1は無視"), kNone},
    LogMessageRow{limitBreakUsed, SAIKORO_TEXT("log", "🚀 限界突破発動：この1はターン継続（もう一回振れる）"), kNone},
    LogMessageRow{allInKept, SAIKORO_TEXT("log", "🎰 全賭け：バーストでも蓄積は維持"), kNone},
    LogMessageRow{bust, SAIKORO_TEXT("log", "💥 バースト：蓄積が0に戻った"), kNone},
    LogMessageRow{calculator, SAIKORO_TEXT("log", "🧮 計算者発動：{}回目のロール → 次の出目は {}"), kTwo},
    LogMessageRow{recoilOnStop, SAIKORO_TEXT("log", "🩸 反動：STOPでHP-2"), kNone},
    LogMessageRow{safetySkill, SAIKORO_TEXT("log", "🛡️ ご安全に：被ダメ-20%（3回以下で止めた）"), kNone},
    LogMessageRow{lastStand, SAIKORO_TEXT("log", "⚔️ 背水の陣：HP≤30% → 与ダメ+30%"), kNone},
    LogMessageRow{boss1FirstHit, SAIKORO_TEXT("log", "🛡️ 防御型能力：初撃軽減{}% → ダメージ{}"), kTwo},
    LogMessageRow{boss1Nullified, SAIKORO_TEXT("log", "🛡️ 防御型能力：{}以下のダメージ無効"), kOne},
    LogMessageRow{boss2Evaded, SAIKORO_TEXT("log", "💨 回避型能力：攻撃を回避！（回避率{}%）"), kOne},
    LogMessageRow{boss4NotTriggered, SAIKORO_TEXT("log", "📊 ロール回数：{}回（{}の倍数到達、能力不発）"), kTwo},
    LogMessageRow{boss4Triggered, SAIKORO_TEXT("log", "⚠️ メタボス能力発動：{}回目のロール（{}の倍数！{}%確率）次のターン出目固定"), kThree},
    LogMessageRow{stopDamage, SAIKORO_TEXT("log", "🛑 STOP：BANK {} → 確定ダメージ {}"), kTwo},
    LogMessageRow{enemyHp, SAIKORO_TEXT("log", "👾 敵HP: {} → {}"), kTwo},
    LogMessageRow{enemyTurnAfterBust, SAIKORO_TEXT("log", "👿 敵ターン（バースト）"), kNone},
    LogMessageRow{enemyTurnAfterStop, SAIKORO_TEXT("log", "👿 敵ターン（STOP）"), kNone},
    LogMessageRow{blessingUsed, SAIKORO_TEXT("log", "✨ 加護発動：敵の攻撃を無効化"), kNone},
    LogMessageRow{enemyAttack, SAIKORO_TEXT("log", "💢 敵の攻撃: {}"), kOne},
    LogMessageRow{playerHp, SAIKORO_TEXT("log", "❤️ プレイヤーHP: {} → {}"), kTwo},
    LogMessageRow{turnTicks, SAIKORO_TEXT("log", "⏳ ターン経過：バフ・デバフ更新"), kNone},
    LogMessageRow{battleTicks, SAIKORO_TEXT("log", "⏳ 戦闘終了：バフ・デバフ更新"), kNone},
    LogMessageRow{effectEnded, SAIKORO_TEXT("log", "  {}：終了"), {effect}},
    LogMessageRow{effectTicked, SAIKORO_TEXT("log", "  {}：{}T → {}T"), {effect, number, number}},
    LogMessageRow{fellInBattle, SAIKORO_TEXT("log", "☠️ 倒れた… RUN失敗"), kNone},
    LogMessageRow{fellToRecoil, SAIKORO_TEXT("log", "☠️ 反動で倒れた…"), kNone},
    LogMessageRow{awaitingRescue, SAIKORO_TEXT("log", "💀 HP 0！再振りトークンで復活できます"), kNone},
    LogMessageRow{runGivenUp, SAIKORO_TEXT("log", "☠️ RUN失敗…"), kNone},
    LogMessageRow{finalReward, SAIKORO_TEXT("log", "💰 報酬 +{} G（所持: {} G）"), kTwo},
    LogMessageRow{runClear, SAIKORO_TEXT("log", "🏆 全てのフロアを制覇！RUN CLEAR!!"), kNone},
    LogMessageRow{bonusDrop, SAIKORO_TEXT("log", "🎁 ボーナスドロップ：{} を獲得！"), {item}},
    LogMessageRow{battleReward, SAIKORO_TEXT("log", "💰 報酬：{}G獲得（所持: {}G）"), kTwo},
    LogMessageRow{chooseReward, SAIKORO_TEXT("log", "🎁 報酬を選択してください"), kNone},
    LogMessageRow{hpRecovered, SAIKORO_TEXT("log", "💊 HP回復+{}（{} → {}）"), kThree},
    LogMessageRow{evolutionHeading, SAIKORO_TEXT("log", "━━━ 🎲 サイコロ進化 ━━━"), kNone},
    LogMessageRow{evolutionFaceCount, SAIKORO_TEXT("log", "▶ 面数：{}面 → {}面"), kTwo},
    LogMessageRow{evolutionAddedFaces, SAIKORO_TEXT("log", "▶ 追加された出目：{}, {}"), kTwo},
    LogMessageRow{evolutionAddedNoFaces, SAIKORO_TEXT("log", "▶ 追加された出目："), kNone},
    LogMessageRow{evolutionMaxBoost, SAIKORO_TEXT("log", "▶ 最大強化値：+{} → +{}"), kTwo},
    LogMessageRow{evolutionCost, SAIKORO_TEXT("log", "▶ デメリット：最大HP-{}（{} → {}）"), kThree},
    LogMessageRow{evolutionEnd, SAIKORO_TEXT("log", "━━━━━━━━━━━━━━━"), kNone},
    LogMessageRow{faceAdjusted, SAIKORO_TEXT("log", "⬆️ 出目調整：出目 {} が {} → {} に強化"), kThree},
    LogMessageRow{randomFaceAdjusted, SAIKORO_TEXT("log", "⬆️ 出目調整：ランダムな出目に+1"), kNone},
    LogMessageRow{skillGained, SAIKORO_TEXT("log", "✨ スキル獲得：{}"), {skill}},
    LogMessageRow{skillAutoEquipped, SAIKORO_TEXT("log", "🔧 自動装備（装備中: {}/2）"), kOne},
    LogMessageRow{skillKeptUnequipped, SAIKORO_TEXT("log", "📦 所持スキルに追加（装備枠満杯）"), kNone},
    LogMessageRow{rewardSkipped, SAIKORO_TEXT("log", "❌ 報酬を受け取らなかった"), kNone},
    LogMessageRow{shopOpened, SAIKORO_TEXT("log", "🛒 SHOP（FLOOR {}）: {}枠"), kTwo},
    LogMessageRow{itemBought, SAIKORO_TEXT("log", "🛒 購入：{} -{}G（残り: {}G）"), {item, number, number}},
    LogMessageRow{skillBought, SAIKORO_TEXT("log", "🛒 購入：{} -{}G（残り: {}G）"), {skill, number, number}},
    LogMessageRow{shopSkillEquipped, SAIKORO_TEXT("log", "✨ スキル自動装備：{}（装備中: {}/2）"), {skill, number}},
    LogMessageRow{shopSkillKept, SAIKORO_TEXT("log", "📦 スキル所持：{}（装備枠満杯）"), {skill}},
    LogMessageRow{shopRerolled, SAIKORO_TEXT("log", "🔄 ショップをリロール（{}G消費）"), kOne},
    LogMessageRow{tooLittleGold, SAIKORO_TEXT("log", "💸 お金が足りない（{}G）"), kOne},
    LogMessageRow{rerollTooDear, SAIKORO_TEXT("log", "⛔ リロールに{}G必要（所持金不足）"), kOne},
    LogMessageRow{itemAlreadyUsed, SAIKORO_TEXT("log", "⛔ このターンはもうアイテムを使えない"), kNone},
    LogMessageRow{rerollTokenBeforeRoll, SAIKORO_TEXT("log", "🎟 再振りトークン：まだロールしていません"), kNone},
    LogMessageRow{rerollTokenOnlyOnOne, SAIKORO_TEXT("log", "🎟 再振りトークン：出目が「1」の時のみ使用可能"), kNone},
    LogMessageRow{rerollTokenNoRecord, SAIKORO_TEXT("log", "🎟 再振りトークン：使用できません（HP記録なし）"), kNone},
    LogMessageRow{rerollTokenUsed, SAIKORO_TEXT("log", "🎟 再振りトークン：「1」で受けたダメージを無効化！HP回復 → {}"), kOne},
    LogMessageRow{safetyNetArmed, SAIKORO_TEXT("log", "🛡 セーフティネット：戦闘で最初の「1」を無視"), kNone},
    LogMessageRow{doublerArmed, SAIKORO_TEXT("log", "🧰 倍化装置：次に止めた時のダメージ×2（次の敵ターン被ダメ+50%）"), kNone},
    LogMessageRow{limitBreakArmed, SAIKORO_TEXT("log", "🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）"), kNone},
    LogMessageRow{allInArmed, SAIKORO_TEXT("log", "🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない"), kNone},
    LogMessageRow{healPackUsed, SAIKORO_TEXT("log", "💊 回復パック：HP+10"), kNone},
    LogMessageRow{armorPlatingUsed, SAIKORO_TEXT("log", "🛡 増設装甲：最大HP+5（HPも+5）"), kNone},
    LogMessageRow{nothingToPurify, SAIKORO_TEXT("log", "🧼 浄化装置：解除できるデバフなし"), kNone},
    LogMessageRow{purified, SAIKORO_TEXT("log", "🧼 浄化装置：{}を解除"), {effect}},
    LogMessageRow{effectDescription, SAIKORO_TEXT("log", "ℹ️ {}"), {description}},
    LogMessageRow{littleExtraActivated, SAIKORO_TEXT("log", "✨ 少しの追加：発動（CD: {}戦闘）"), kOne},
    LogMessageRow{skillsEquippedNone, SAIKORO_TEXT("log", "🔧 スキル装備：なし（装備中: {}/{}）"), kTwo},
    LogMessageRow{skillsEquippedOne, SAIKORO_TEXT("log", "🔧 スキル装備：{}（装備中: {}/{}）"), {skill, number, number}},
    LogMessageRow{skillsEquippedTwo, SAIKORO_TEXT("log", "🔧 スキル装備：{}, {}（装備中: {}/{}）"), {skill, skill, number, number}},
    LogMessageRow{eventStart, SAIKORO_TEXT("log", "❓ EVENT「{}」（FLOOR {}）"), {event, number}},
    LogMessageRow{eventChoice, SAIKORO_TEXT("log", "👉 選択{}：{}"), {choiceKey, choiceLabel}},
    LogMessageRow{eventBenefit, SAIKORO_TEXT("log", "✨ 効果：{}"), {choiceBenefit}},
    LogMessageRow{eventGold, SAIKORO_TEXT("log", "💰 +{} G（所持: {} G）"), kTwo},
    LogMessageRow{eventItem, SAIKORO_TEXT("log", "🎁 アイテム獲得：{}"), {item}},
    LogMessageRow{eventHeal, SAIKORO_TEXT("log", "💊 HP+{}（{} → {}）"), kThree},
    LogMessageRow{eventHpCost, SAIKORO_TEXT("log", "🩸 代償：HP-{}（{}/{}）"), kThree},
    LogMessageRow{eventMaxHpCost, SAIKORO_TEXT("log", "🧬 代償：最大HP-{}（Max {}）"), kTwo},
    LogMessageRow{eventEffect, SAIKORO_TEXT("log", "✨ 効果付与：{}（{}T）"), {effect, number}},
    LogMessageRow{eventFocus, SAIKORO_TEXT("log", "✨ 集中を獲得：与ダメージ+20%（{}T）"), kOne},
    LogMessageRow{eventBlessing, SAIKORO_TEXT("log", "✨ 加護を獲得：次の敵攻撃を無効化"), kNone},
    LogMessageRow{eventCost, SAIKORO_TEXT("log", "⚠️ 付与/代償：{}"), {choiceCost}},
};
// clang-format on

}  // namespace log_rows

using log_rows::kLogMessages;

constexpr const LogMessageRow& logMessageRow(LogMessage message) {
  return kLogMessages[static_cast<std::size_t>(message)];
}

// How many arguments a message takes: its arguments before the first none.
constexpr std::size_t argumentCount(LogMessage message) {
  const auto& arguments = logMessageRow(message).arguments;
  std::size_t count = 0;
  while (count < arguments.size() && arguments[count] != LogArgument::none) {
    ++count;
  }
  return count;
}

// How many "{}" a format string has.
constexpr std::size_t placeholderCount(std::string_view format) {
  std::size_t count = 0;
  for (std::size_t at = format.find("{}"); at != std::string_view::npos;
       at = format.find("{}", at + 2)) {
    ++count;
  }
  return count;
}

// Every message has its row, in the enumeration's order, with as many
// arguments as its format has placeholders.
constexpr bool logMessagesAreWhole() {
  if (kLogMessages.size() != static_cast<std::size_t>(LogMessage::eventCost) + 1) {
    return false;
  }
  for (std::size_t i = 0; i < kLogMessages.size(); ++i) {
    const auto message = static_cast<LogMessage>(i);
    if (kLogMessages[i].message != message ||
        argumentCount(message) != placeholderCount(kLogMessages[i].format)) {
      return false;
    }
  }
  return true;
}
static_assert(logMessagesAreWhole());

}  // namespace saikoro
