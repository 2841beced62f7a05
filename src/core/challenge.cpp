#include "challenge.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace saikoro {
namespace {

constexpr std::string_view kContext = "challenge";

std::string_view stepSource(ChallengeChange change) {
  switch (change) {
    case ChallengeChange::enemyHp:
      return SAIKORO_TEXT("challenge", "敵のHP +{}%");
    case ChallengeChange::bossHp:
      return SAIKORO_TEXT("challenge", "中ボスとボスのHP +{}%");
    case ChallengeChange::enemyAttack:
      return SAIKORO_TEXT("challenge", "敵の攻撃 +{}");
    case ChallengeChange::startingHp:
      return SAIKORO_TEXT("challenge", "開始時の最大HP -{}");
    case ChallengeChange::battleGold:
      return SAIKORO_TEXT("challenge", "戦闘の報酬ゴールド -{}%");
    case ChallengeChange::shopPrices:
      return SAIKORO_TEXT("challenge", "ショップの価格 +{}G");
  }
  return {};
}

}  // namespace

ChallengeRules challengeRules(int level, const ChallengeSteps& steps) {
  ChallengeRules rules;
  const int last = std::clamp(level, 0, kMaxChallengeLevel);
  for (int i = 0; i < last; ++i) {
    const ChallengeStep& step = steps[static_cast<std::size_t>(i)];
    switch (step.change) {
      case ChallengeChange::enemyHp:
        rules.enemyHpPercent += step.amount;
        break;
      case ChallengeChange::bossHp:
        rules.bossHpPercent += step.amount;
        break;
      case ChallengeChange::enemyAttack:
        rules.enemyAttack += step.amount;
        break;
      case ChallengeChange::startingHp:
        rules.startingHpLoss += step.amount;
        break;
      case ChallengeChange::battleGold:
        rules.goldLossPercent += step.amount;
        break;
      case ChallengeChange::shopPrices:
        rules.priceRise += step.amount;
        break;
    }
  }
  return rules;
}

std::string challengeStepText(const ChallengeStep& step, const TextLanguage& language) {
  return saidIn(language, kContext, stepSource(step.change), step.amount);
}

std::optional<std::string> lockedLevelRefusal(int level, int highestOpen,
                                              const TextLanguage& language) {
  if (level < 0 || level > kMaxChallengeLevel) {
    return saidIn(language, kContext, SAIKORO_TEXT("challenge", "挑戦レベルは0〜{}"),
                  kMaxChallengeLevel);
  }
  if (level <= std::max(highestOpen, 0)) {
    return std::nullopt;
  }
  return saidIn(language, kContext,
                SAIKORO_TEXT("challenge", "挑戦レベル{0}は未解放：レベル{1}で勝利すると解放"),
                level, level - 1);
}

}  // namespace saikoro
