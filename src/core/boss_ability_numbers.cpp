#include "boss_ability_numbers.hpp"

#include <fmt/format.h>

#include "balance.hpp"
#include "queries.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kContext = "boss";

int percent(double share) {
  return roundHalfAwayFromZero(share * 100);
}

template <typename... Args>
std::string line(const TextLanguage& language, std::string_view source, const Args&... args) {
  return fmt::format(fmt::runtime(language.text(kContext, source)), args...);
}

}  // namespace

std::vector<std::string> bossAbilityLines(std::string_view enemyId, const Balance& balance,
                                          const TextLanguage& language) {
  const BossAbilities& abilities = balance.bossAbilities;
  if (enemyId == "boss1") {
    return {
        line(language, SAIKORO_TEXT("boss", "初撃のダメージ-{}%"),
             percent(1 - abilities.boss1FirstHit)),
        line(language, SAIKORO_TEXT("boss", "{}以下のダメージは無効"), abilities.boss1Threshold)};
  }
  if (enemyId == "boss2") {
    return {line(language, SAIKORO_TEXT("boss", "回避率：ダメージ1につき{0}%（{1}〜{2}%）"),
                 percent(abilities.boss2EvasionPerDamage), percent(abilities.boss2MinEvasion),
                 percent(abilities.boss2MaxEvasion))};
  }
  if (enemyId == "boss3") {
    return {line(language, SAIKORO_TEXT("boss", "出目は毎回 {0}→{1}→{2} の順に固定"),
                 fixedOrderFace(0), fixedOrderFace(1), fixedOrderFace(2))};
  }
  if (enemyId == "boss4") {
    return {line(
        language, SAIKORO_TEXT("boss", "ロール{0}回ごとのSTOPで{1}%の確率：次のロールの出目が{2}"),
        abilities.boss4TriggerEvery, percent(abilities.boss4TriggerChance), fixedOrderFace(0))};
  }
  return {};
}

}  // namespace saikoro
