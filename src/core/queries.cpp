#include "queries.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "player_condition.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

// The order the disrupting boss (and the meta boss after its trigger)
// forces on the faces.
constexpr std::array<int, 3> kFixedOrder{1, 2, 3};
constexpr int kMaxHpCeiling = 99999;

void appendOnes(std::vector<int>& faces, int count) {
  faces.insert(faces.end(), count, 1);
}

}  // namespace

bool hasEffect(const GameState& state, EventEffectType effect) {
  return state.battle.effects.valueOr(effect, 0) > 0;
}

std::vector<int> facesForRoll(const GameState& state, const DicePreset& preset) {
  std::vector<int> faces = state.diceState
                               ? state.diceState->getEffectiveFaces()
                               : std::vector<int>(preset.faces.begin(), preset.faces.end());
  if (hasEffect(state, EventEffectType::warp)) {
    appendOnes(faces, 2);
  }
  if (hasEffect(state, EventEffectType::inconsistency)) {
    appendOnes(faces, 3);
  }
  return faces;
}

int fixedOrderFace(int index) {
  return kFixedOrder[static_cast<std::size_t>(index) % kFixedOrder.size()];
}

std::optional<int> fixedNextFace(const GameState& state) {
  if (state.enemy.id == "boss3" || (state.enemy.id == "boss4" && state.battle.boss4NextFixed)) {
    return fixedOrderFace(state.battle.boss3RollIndex);
  }
  return std::nullopt;
}

StopHit stopHit(const GameState& state) {
  const BattleFlags& f = state.battle;
  StopHit hit;
  double damage = f.accumulatedDamage;
  if (f.doublerActive) {
    damage *= kDoublerDamage;
  }
  if (hasEffect(state, EventEffectType::focus)) {
    damage *= kFocusDamage;
  }
  if (lastStandInForce(state)) {
    hit.lastStand = true;
    damage *= kLastStandDamage;
  }
  hit.dealt = roundHalfAwayFromZero(damage);
  if (state.enemy.id == "boss1") {
    if (!f.boss1FirstHitTaken) {
      hit.dealt = roundHalfAwayFromZero(hit.dealt * kBoss1FirstHit);
      hit.boss1HalvedTo = hit.dealt;
    }
    if (hit.dealt <= kBoss1Threshold) {
      hit.boss1Nullified = true;
      hit.dealt = 0;
    }
  }
  return hit;
}

bool stopDefeatsEnemy(const GameState& state) {
  return state.battle.accumulatedDamage >= 1 && stopHit(state).dealt >= state.enemy.hp;
}

double chanceOfOne(const GameState& state, const DicePreset& preset) {
  if (const std::optional<int> fixed = fixedNextFace(state)) {
    return *fixed == 1 ? 1.0 : 0.0;
  }
  if (hasEffect(state, EventEffectType::foresight) && state.battle.foresightNext) {
    return *state.battle.foresightNext == 1 ? 1.0 : 0.0;
  }
  const std::vector<int> faces = facesForRoll(state, preset);
  if (faces.empty()) {
    return 0.0;
  }
  const auto ones = std::count(faces.begin(), faces.end(), 1);
  return static_cast<double>(ones) / static_cast<double>(faces.size());
}

std::optional<std::string_view> oneCatcher(const GameState& state, const DicePreset& preset) {
  const BattleFlags& f = state.battle;
  if (f.littleExtraActive) {
    return "少しの追加";
  }
  if (f.safetyNetActive && !f.safetyNetConsumed) {
    return "セーフティネット";
  }
  if (f.limitBreakActive && !f.limitBreakConsumed) {
    return "限界突破";
  }
  if (state.equippedSkills.contains(SkillType::lifeInsurance) && !f.lifeInsuranceUsed) {
    const std::vector<int> faces = facesForRoll(state, preset);
    if (std::any_of(faces.begin(), faces.end(), [](int face) { return face != 1; })) {
      return "生命保険";
    }
  }
  return std::nullopt;
}

double bustChance(const GameState& state, const DicePreset& preset) {
  return oneCatcher(state, preset) ? 0.0 : chanceOfOne(state, preset);
}

int enemyAttackDamage(const GameState& state) {
  double damage = state.enemy.attack;
  if (state.battle.doublerActive) {
    damage *= kDoublerDamageTaken;
  }
  if (hasEffect(state, EventEffectType::vulnerable)) {
    damage *= kVulnerableDamageTaken;
  }
  if (lastStandInForce(state)) {
    damage *= kLastStandDamageTaken;
  }
  if (state.battle.safetySkillActive) {
    damage *= kSafetyDamageTaken;
  }
  return roundHalfAwayFromZero(damage);
}

bool littleExtraReady(const GameState& state) {
  return state.equippedSkills.contains(SkillType::littleExtra) &&
         state.skillCooldowns.valueOr(SkillType::littleExtra, 0) < 1;
}

int rerollCost(const GameState& state) {
  return 2 * state.shopRerollCount + 1;
}

EnemyState enemyFromTemplate(const EnemyTemplate& enemy) {
  return EnemyState{enemy.id,     enemy.name,   enemy.hp,        enemy.hp,
                    enemy.attack, enemy.isBoss, enemy.isMidBoss, enemy.ability};
}

std::optional<EnemyState> enemyById(std::string_view id) {
  for (const auto table :
       {std::span<const EnemyTemplate>(normalEnemies), std::span<const EnemyTemplate>(midBosses),
        std::span<const EnemyTemplate>(bosses)}) {
    for (const EnemyTemplate& t : table) {
      if (t.id == id) {
        return enemyFromTemplate(t);
      }
    }
  }
  return std::nullopt;
}

PlayerState withHpChange(const PlayerState& player, int delta) {
  return player.copyWith(clampInt(saturatingAdd(player.hp, delta), 0, player.maxHp));
}

PlayerState withMaxHpChange(const PlayerState& player, int delta, int hpDelta) {
  const int maxHp = clampInt(saturatingAdd(player.maxHp, delta), 1, kMaxHpCeiling);
  return player.copyWith(clampInt(saturatingAdd(player.hp, hpDelta), 0, maxHp), maxHp);
}

}  // namespace saikoro
