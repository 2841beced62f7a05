#pragma once

#include <array>
#include <optional>
#include <string>

#include "enums.hpp"
#include "text_language.hpp"

// Challenge levels: a ladder above the game as it is (level 0). Each level
// adds one change of the rules to those of the levels below it; the changes
// are rows of the balance (`Balance::challengeSteps`), so the simulator's
// data can try others.
namespace saikoro {

enum class ChallengeChange { enemyHp, bossHp, enemyAttack, startingHp, battleGold, shopPrices };

template <>
struct EnumNames<ChallengeChange> {
  static constexpr std::array<std::string_view, 6> names{"enemyHp",    "bossHp",     "enemyAttack",
                                                         "startingHp", "battleGold", "shopPrices"};
};

inline constexpr int kMaxChallengeLevel = 10;

// What one level adds: a change and its amount (percent for hit points and
// gold, points for the attack and the starting hit points, gold for prices).
struct ChallengeStep {
  ChallengeChange change = ChallengeChange::enemyHp;
  int amount = 0;

  bool operator==(const ChallengeStep&) const = default;
};

// The steps of levels 1 to 10, in order.
using ChallengeSteps = std::array<ChallengeStep, kMaxChallengeLevel>;
inline constexpr ChallengeSteps kChallengeSteps{{
    {ChallengeChange::enemyHp, 20},
    {ChallengeChange::enemyAttack, 2},
    {ChallengeChange::startingHp, 10},
    {ChallengeChange::bossHp, 30},
    {ChallengeChange::shopPrices, 5},
    {ChallengeChange::enemyHp, 20},
    {ChallengeChange::battleGold, 50},
    {ChallengeChange::enemyAttack, 2},
    {ChallengeChange::enemyHp, 30},
    {ChallengeChange::startingHp, 11},
}};

// Every change of a level, its steps and those below added up.
struct ChallengeRules {
  int enemyHpPercent = 0;  // every enemy
  int bossHpPercent = 0;   // mid-bosses and bosses, on top
  int enemyAttack = 0;
  int startingHpLoss = 0;  // off the 40 of 40 a run starts with
  int goldLossPercent = 0;
  int priceRise = 0;  // on every shop offer

  bool operator==(const ChallengeRules&) const = default;
};

// The rules of `level` (0 to 10) with `steps`.
ChallengeRules challengeRules(int level, const ChallengeSteps& steps);

// The step in one line with its numbers, e.g. "敵のHP +10%".
std::string challengeStepText(const ChallengeStep& step, const TextLanguage& language);

// Whether `level` may be played where levels up to `highestOpen` are open
// (0 is always open; winning level k opens k + 1): absent when it may, else
// why not, e.g. "挑戦レベル3は未解放：レベル2で勝利すると解放".
std::optional<std::string> lockedLevelRefusal(int level, int highestOpen,
                                              const TextLanguage& language);

}  // namespace saikoro
