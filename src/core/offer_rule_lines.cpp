#include "offer_rule_lines.hpp"

#include <fmt/format.h>

#include "game_data.hpp"
#include "queries.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kContext = "rule";

template <typename... Args>
std::string said(const TextLanguage& language, std::string_view source, const Args&... args) {
  return saidIn(language, kContext, source, args...);
}

std::string percentChange(double factor) {
  const int change = roundHalfAwayFromZero((factor - 1) * 100);
  return fmt::format("{}{}%", change >= 0 ? "+" : "", change);
}

// The debuffs' names, in effect order.
std::string debuffNames(const TextLanguage& language) {
  std::vector<std::string_view> names;
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    if (isDebuff(effect)) {
      names.push_back(language.text("effect", effectName(effect)));
    }
  }
  return fmt::format("{}", fmt::join(names, language.text(kContext, SAIKORO_TEXT("rule", "・"))));
}

}  // namespace

std::vector<std::string> itemRuleLines(ItemType item, const TextLanguage& language) {
  switch (item) {
    case ItemType::rerollToken:
      return {said(language, SAIKORO_TEXT("rule",
                                          "1が出た後かHP 0で倒れた時に使える：最後のROLLの"
                                          "前のHP（最低1）に戻る。出目は振り直さない"))};
    case ItemType::safetyNet:
      return {said(language, SAIKORO_TEXT("rule",
                                          "使った後に出た1をひとつ無視：BANKもターンも続く。"
                                          "1戦闘に1回まで"))};
    case ItemType::doubler:
      return {said(
          language,
          SAIKORO_TEXT("rule",
                       "STOPのダメージ×{0}。副作用は倍化中にバーストした時だけ：その敵の攻撃×{1}"),
          kDoublerDamage, kDoublerDamageTaken)};
    case ItemType::armorPlating:
      return {said(language, SAIKORO_TEXT("rule", "最大HPが{}以上だとショップに並ばない"),
                   kArmorPlatingMaxHpLimit)};
    case ItemType::purifier:
      return {said(
          language,
          SAIKORO_TEXT("rule", "残りターンが一番長いデバフ（{}）を消す。デバフがない時は使えない"),
          debuffNames(language))};
    case ItemType::limitBreak:
    case ItemType::allInSwitch:
    case ItemType::healPack:
      break;
  }
  return {};
}

std::vector<std::string> skillRuleLines(SkillType skill, const TextLanguage& language) {
  switch (skill) {
    case SkillType::lifeInsurance:
      return {
          said(language, SAIKORO_TEXT("rule", "出た1を、1以外の面のどれかに変える（1戦闘に1回）"))};
    case SkillType::safety:
      return {
          said(language,
               SAIKORO_TEXT("rule", "戦闘の{0}回目までのロールでSTOPすると、この戦闘の被ダメ{1}"),
               kSafetyMaxRolls, percentChange(kSafetyDamageTaken))};
    case SkillType::littleExtra:
      return {said(
          language,
          SAIKORO_TEXT("rule", "使った戦闘の残りのROLLすべてに効き、1が出てもバーストしない"))};
    case SkillType::lastStand:
      return {
          said(language,
               SAIKORO_TEXT("rule", "HPが最大HPの{0}%以下の間：STOPのダメージ×{1}、敵の攻撃×{2}"),
               kLastStandHpPercent, kLastStandDamage, kLastStandDamageTaken)};
    case SkillType::calculator:
      return {
          said(language, SAIKORO_TEXT("rule", "表示された出目が、そのまま次のROLLの出目になる"))};
  }
  return {};
}

}  // namespace saikoro
