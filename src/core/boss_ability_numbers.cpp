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
  return saidIn(language, kContext, source, args...);
}

}  // namespace

std::vector<std::string> bossAbilityLines(std::string_view enemyId, const Balance& balance,
                                          const TextLanguage& language) {
  const BossAbility* ability = balance.bossAbilityOf(enemyId);
  std::vector<std::string> lines;
  if (ability == nullptr) {
    return lines;
  }
  if (const std::optional<DamageGuard>& guard = ability->guard) {
    lines.push_back(line(language, SAIKORO_TEXT("boss", "初撃のダメージ-{}%"),
                         percent(1 - guard->firstHitShare)));
    lines.push_back(
        line(language, SAIKORO_TEXT("boss", "{}以下のダメージは無効"), guard->threshold));
  }
  if (const std::optional<Evasion>& evasion = ability->evasion) {
    lines.push_back(line(language, SAIKORO_TEXT("boss", "回避率：ダメージ1につき{0}%（{1}〜{2}%）"),
                         percent(evasion->chancePerDamage), percent(evasion->leastChance),
                         percent(evasion->mostChance)));
  }
  if (ability->jamsEveryRoll) {
    lines.push_back(line(language, SAIKORO_TEXT("boss", "出目は毎回 {0}→{1}→{2} の順に固定"),
                         fixedOrderFace(0), fixedOrderFace(1), fixedOrderFace(2)));
  }
  if (const std::optional<JamTrigger>& trigger = ability->jamTrigger) {
    lines.push_back(line(
        language, SAIKORO_TEXT("boss", "ロール{0}回ごとのSTOPで{1}%の確率：次のロールの出目が{2}"),
        trigger->every, percent(trigger->chance), fixedOrderFace(0)));
  }
  return lines;
}

}  // namespace saikoro
