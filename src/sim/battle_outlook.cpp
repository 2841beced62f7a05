/*
 * Reads the risk of the next ROLL and the worth of a STOP from the state, without changing it.
 * bustChance first asks whether a 1 would be caught and only then needs chanceOfOne, where a fixed
 * face outranks a foresight face and both outrank the count of 1s. stopDefeatsEnemy sets
 * stopDamage against the enemy's hit points.
 */
#include "sim/battle_outlook.hpp"

#include <algorithm>
#include <array>

#include "core/rule_math.hpp"

namespace saikoro::sim {
namespace {

// The order the disrupting boss (and the meta boss after its trigger)
// forces on the faces.
constexpr std::array<int, 3> kFixedOrder{1, 2, 3};

bool faceIsFixed(const GameState& s) {
  return s.enemy.id == "boss3" || (s.enemy.id == "boss4" && s.battle.boss4NextFixed);
}

// The 30% border is included: with a maximum of 30, 9 hit points count (900 <= 900) and 10 do not.
bool lastStandInForce(const GameState& s) {
  return s.equippedSkills.contains(SkillType::lastStand) &&
         static_cast<long long>(s.player.hp) * 100 <= 30LL * s.player.maxHp;
}

bool oneIsCaught(const GameState& s, const GameEngine& engine) {
  const BattleFlags& f = s.battle;
  if (f.littleExtraActive || (f.safetyNetActive && !f.safetyNetConsumed) ||
      (f.limitBreakActive && !f.limitBreakConsumed)) {
    return true;
  }
  if (!s.equippedSkills.contains(SkillType::lifeInsurance) || f.lifeInsuranceUsed) {
    return false;
  }
  // Life insurance counts only while some face is not a 1; on faces that are all 1s it catches
  // nothing.
  const std::vector<int> faces = engine.facesForRoll(s);
  return std::any_of(faces.begin(), faces.end(), [](int face) { return face != 1; });
}

}  // namespace

double chanceOfOne(const GameState& s, const GameEngine& engine) {
  if (faceIsFixed(s)) {
    // The index wraps after three rolls: 3 gives position 0 and a certain 1, 4 gives a 2 and no
    // risk.
    const auto position = static_cast<std::size_t>(s.battle.boss3RollIndex) % kFixedOrder.size();
    return kFixedOrder[position] == 1 ? 1.0 : 0.0;
  }
  if (GameEngine::hasEffect(s, EventEffectType::foresight) && s.battle.foresightNext) {
    return *s.battle.foresightNext == 1 ? 1.0 : 0.0;
  }
  const std::vector<int> faces = engine.facesForRoll(s);
  if (faces.empty()) {
    return 0.0;
  }
  const auto ones = std::count(faces.begin(), faces.end(), 1);
  return static_cast<double>(ones) / static_cast<double>(faces.size());
}

double bustChance(const GameState& s, const GameEngine& engine) {
  return oneIsCaught(s, engine) ? 0.0 : chanceOfOne(s, engine);
}

int stopDamage(const GameState& s) {
  double damage = s.battle.accumulatedDamage;
  if (s.battle.doublerActive) {
    damage *= 2;
  }
  if (GameEngine::hasEffect(s, EventEffectType::focus)) {
    damage *= 1.2;
  }
  if (lastStandInForce(s)) {
    damage *= 1.3;
  }
  // The bonuses multiply before this one rounding: a bank of 5 with all three goes 10, 12, 15.6,
  // then 16.
  int dealt = roundHalfAwayFromZero(damage);
  if (s.enemy.id == "boss1") {
    if (!s.battle.boss1FirstHitTaken) {
      dealt = roundHalfAwayFromZero(dealt * 0.5);
    }
    // Tested after the halving, so a first hit of 10 becomes 5 and deals nothing, while a later 10
    // lands in full.
    if (dealt <= 5) {
      dealt = 0;
    }
  }
  return dealt;
}

bool stopDefeatsEnemy(const GameState& s) {
  return s.battle.accumulatedDamage >= 1 && stopDamage(s) >= s.enemy.hp;
}

}  // namespace saikoro::sim
