#include "queries.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "balance.hpp"
#include "engine.hpp"
#include "player_condition.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

// The order a jamming boss forces on the faces.
constexpr std::array<int, 3> kFixedOrder{1, 2, 3};
constexpr int kMaxHpCeiling = 99999;

}  // namespace

std::vector<int> facesForRoll(const GameState& state, const DicePreset& preset) {
  // Copies out what RollFaces reads in place, so the list stays valid after `state` and `preset`
  // are gone.
  const RollFaces faces(state, preset);
  std::vector<int> listed;
  listed.reserve(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    listed.push_back(faces[i]);
  }
  return listed;
}

// m_die points into the state's own optional, so a temporary state would leave it dangling. The
// members are set in the order they are declared, and m_dieFaces reads m_die, so m_die must stay
// declared first. Both effects stack: a die of six faces under warp and inconsistency has 6 + 2 +
// 3 = 11 positions.
RollFaces::RollFaces(const GameState& state, const DicePreset& preset)
    : m_die(state.diceState ? &*state.diceState : nullptr),
      m_preset(preset),
      m_dieFaces(m_die != nullptr ? m_die->baseFaces.size() : preset.faces.size()),
      m_addedOnes((hasEffect(state, EventEffectType::warp) ? kWarpOnes : 0) +
                  (hasEffect(state, EventEffectType::inconsistency) ? kInconsistencyOnes : 0)) {}

int RollFaces::operator[](std::size_t position) const {
  // Positions past the die's own faces are the added 1s. There is no check against size(), so the
  // caller keeps within it.
  if (position >= m_dieFaces) {
    return 1;
  }
  return m_die != nullptr ? m_die->effectiveFace(position) : m_preset.faces[position];
}

std::size_t RollFaces::ones() const {
  if (m_die == nullptr) {
    return static_cast<std::size_t>(
               std::count(m_preset.faces.begin(),
                          m_preset.faces.begin() + static_cast<std::ptrdiff_t>(m_dieFaces), 1)) +
           m_addedOnes;
  }
  // Each face's boost, read from the die's boosts once rather than looked
  // up again for every face.
  std::array<int, kMaxDieFaces> boosts{};
  for (const auto& [position, boost] : m_die->boosts) {
    if (position >= 0 && static_cast<std::size_t>(position) < m_dieFaces) {
      boosts[static_cast<std::size_t>(position)] = boost;
    }
  }
  std::size_t count = m_addedOnes;
  for (std::size_t i = 0; i < m_dieFaces; ++i) {
    count += m_die->baseFaces[i] + boosts[i] == 1 ? 1 : 0;
  }
  return count;
}

int fixedOrderFace(int index) {
  // The remainder wraps the index: 4 gives 4 % 3 = 1, which is the face 2.
  return kFixedOrder[static_cast<std::size_t>(index) % kFixedOrder.size()];
}

const BossAbility* bossAbility(const EnemyState& enemy, const Balance& balance) {
  return enemy.isBoss ? balance.bossAbilityOf(enemy.id) : nullptr;
}

std::optional<int> fixedNextFace(const GameState& state, const Balance& balance) {
  const BossAbility* ability = bossAbility(state.enemy, balance);
  if (ability == nullptr) {
    return std::nullopt;
  }
  if (ability->jamsEveryRoll || (ability->jamTrigger && state.battle.boss4NextFixed)) {
    return fixedOrderFace(state.battle.boss3RollIndex);
  }
  return std::nullopt;
}

StopHit stopHit(const GameState& state, const Balance& balance) {
  const BattleFlags& f = state.battle;
  StopHit hit;
  const bool focused = hasEffect(state, EventEffectType::focus);
  hit.lastStand = lastStandInForce(state);
  if (!f.doublerActive && !focused && !hit.lastStand) {
    // A bank that nothing multiplies is dealt as it stands (rounding a
    // whole number changes nothing); the players ask this before every
    // choice.
    hit.dealt = f.accumulatedDamage;
  } else {
    double damage = f.accumulatedDamage;
    if (f.doublerActive) {
      damage *= kDoublerDamage;
    }
    if (focused) {
      damage *= kFocusDamage;
    }
    if (hit.lastStand) {
      damage *= kLastStandDamage;
    }
    hit.dealt = roundHalfAwayFromZero(damage);
  }
  const BossAbility* ability = bossAbility(state.enemy, balance);
  if (ability != nullptr && ability->guard) {
    const DamageGuard& guard = *ability->guard;
    if (!f.boss1FirstHitTaken) {
      hit.dealt = roundHalfAwayFromZero(hit.dealt * guard.firstHitShare);
      hit.firstHitGuardedTo = hit.dealt;
    }
    if (hit.dealt <= guard.threshold) {
      hit.guardTookAll = true;
      hit.dealt = 0;
    }
  }
  return hit;
}

bool stopDefeatsEnemy(const GameState& state, const Balance& balance) {
  return state.battle.accumulatedDamage >= 1 && stopHit(state, balance).dealt >= state.enemy.hp;
}

std::optional<double> stopEvasionChance(const GameState& state, const Balance& balance) {
  const BossAbility* ability = bossAbility(state.enemy, balance);
  if (ability == nullptr || !ability->evasion) {
    return std::nullopt;
  }
  const Evasion& evasion = *ability->evasion;
  return std::clamp(stopHit(state, balance).dealt * evasion.chancePerDamage, evasion.leastChance,
                    evasion.mostChance);
}

bool recoilDownsOnStop(const GameState& state) {
  return hasEffect(state, EventEffectType::recoil) &&
         loweredHp(state.player.hp, kRecoilStopCost, state.player.maxHp) < 1;
}

StopPreview stopPreview(const GameState& state, const Balance& balance) {
  const bool recoilDowns = recoilDownsOnStop(state);
  return {.dealt = stopHit(state, balance).dealt,
          .lethal = !recoilDowns && stopDefeatsEnemy(state, balance),
          .evasion = stopEvasionChance(state, balance),
          .recoilDowns = recoilDowns};
}

int bossPrepHealAmount(const PlayerState& player) {
  return player.maxHp / 2;
}

PlayerState bossPrepHealed(const PlayerState& player) {
  return withHpChange(player, bossPrepHealAmount(player));
}

double chanceOfOne(const GameState& state, const DicePreset& preset, const Balance& balance) {
  if (const std::optional<int> fixed = fixedNextFace(state, balance)) {
    return *fixed == 1 ? 1.0 : 0.0;
  }
  // A face announced before (foresight, the calculator) is the one the
  // roll takes.
  if (state.battle.foresightNext) {
    return *state.battle.foresightNext == 1 ? 1.0 : 0.0;
  }
  const RollFaces faces(state, preset);
  if (faces.size() == 0) {
    return 0.0;
  }
  return static_cast<double>(faces.ones()) / static_cast<double>(faces.size());
}

std::optional<std::string_view> oneCatcher(const GameState& state, const DicePreset& preset,
                                           const TextLanguage& language) {
  const BattleFlags& f = state.battle;
  const auto skill = [&](SkillType type) { return language.text("skill", skillOf(type).name); };
  const auto item = [&](ItemType type) { return language.text("item", itemName(type)); };
  if (f.littleExtraActive) {
    return skill(SkillType::littleExtra);
  }
  if (f.safetyNetActive && !f.safetyNetConsumed) {
    return item(ItemType::safetyNet);
  }
  if (f.limitBreakActive && !f.limitBreakConsumed) {
    return item(ItemType::limitBreak);
  }
  if (state.equippedSkills.contains(SkillType::lifeInsurance) && !f.lifeInsuranceUsed) {
    const RollFaces faces(state, preset);
    if (faces.ones() < faces.size()) {
      return skill(SkillType::lifeInsurance);
    }
  }
  return std::nullopt;
}

double bustChance(const GameState& state, const DicePreset& preset, const Balance& balance) {
  return oneCatcher(state, preset) ? 0.0 : chanceOfOne(state, preset, balance);
}

int enemyAttackDamage(const GameState& state) {
  // All the multipliers apply together and are rounded once: an attack of 10 with the doubler and
  // vulnerable is 10 × 1.5 × 1.25 = 18.75, so 19.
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

bool safetyTriggersOnStop(const GameState& state) {
  return state.equippedSkills.contains(SkillType::safety) &&
         state.battle.rollCountThisBattle <= kSafetyMaxRolls;
}

AttackPreview enemyAttackPreview(const GameState& state) {
  if (hasEffect(state, EventEffectType::blessing)) {
    return {0, state.battle.accumulatedDamage >= 1 ? std::optional(0) : std::nullopt};
  }
  AttackPreview preview{enemyAttackDamage(state), std::nullopt};
  if (state.battle.accumulatedDamage >= 1) {
    // Recoil's cost is taken before the attack is worked out, because it can bring last stand into
    // force: 13 of 40 hit points is above the limit, but 11 is not, and the blow then grows by
    // 1.2.
    const PlayerState player = hasEffect(state, EventEffectType::recoil)
                                   ? withHpChange(state.player, -kRecoilStopCost)
                                   : state.player;
    // With an attack of 10 and the doubler active, a bust costs 15. After a STOP the doubler is
    // gone, leaving 10, or 8 if "safety" is set.
    const BattleFlags flags = state.battle.copyWith(
        {.doublerActive = false,
         .safetySkillActive = state.battle.safetySkillActive || safetyTriggersOnStop(state)});
    preview.afterStop = enemyAttackDamage(state.copyWith({.player = player, .battle = flags}));
  }
  return preview;
}

std::vector<ItemType> armedItems(const GameState& state) {
  const BattleFlags& f = state.battle;
  std::vector<ItemType> armed;
  if (f.safetyNetActive && !f.safetyNetConsumed) {
    armed.push_back(ItemType::safetyNet);
  }
  if (f.doublerActive) {
    armed.push_back(ItemType::doubler);
  }
  if (f.limitBreakActive && !f.limitBreakConsumed) {
    armed.push_back(ItemType::limitBreak);
  }
  if (f.allInActive) {
    armed.push_back(ItemType::allInSwitch);
  }
  return armed;
}

bool isDebuff(EventEffectType effect) {
  switch (effect) {
    case EventEffectType::warp:
    case EventEffectType::recoil:
    case EventEffectType::vulnerable:
    case EventEffectType::inconsistency:
      return true;
    case EventEffectType::foresight:
    case EventEffectType::focus:
    case EventEffectType::blessing:
      return false;
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new effect is not sorted into either group.
  return false;
}

std::optional<EventEffectType> debuffToPurify(const GameState& state) {
  std::optional<EventEffectType> chosen;
  int mostTurns = 0;
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    const int turns = state.battle.effects.valueOr(effect, 0);
    // The strict comparison keeps the earlier effect on a tie, and starting from 0 leaves out
    // effects that are not running.
    if (isDebuff(effect) && turns > mostTurns) {
      chosen = effect;
      mostTurns = turns;
    }
  }
  return chosen;
}

int maxBoostFor(int faceCount) {
  switch (faceCount) {
    case 6:
      return 3;
    case 8:
      return 2;
    case 10:
      return 1;
    default:
      return 0;
  }
}

DiceState dieOf(const GameState& state, const DicePreset& preset) {
  return state.diceState ? *state.diceState : GameEngine::initialDiceState(preset);
}

std::vector<int> facesAddedOnEvolution(const DiceState& die) {
  // The table is asked for the size after growth: a die of 6 faces looks up 8.
  const auto faces = evolutionFaces(die.presetId, die.faceCount + 2);
  if (!faces) {
    return {};
  }
  return {faces->begin(), faces->end()};
}

int rerollCost(const GameState& state) {
  // The price climbs by two with each reroll: 1, 3, 5 and so on.
  return 2 * state.shopRerollCount + 1;
}

EnemyState enemyFromTemplate(const EnemyTemplate& enemy, const ChallengeRules& challenge) {
  const int percent = 100 + challenge.enemyHpPercent +
                      (enemy.isBoss || enemy.isMidBoss ? challenge.bossHpPercent : 0);
  const int hp = std::max(1, roundHalfAwayFromZero(enemy.hp * percent / 100.0));
  const int attack = std::max(0, enemy.attack + challenge.enemyAttack);
  return EnemyState{enemy.id,     enemy.name,      hp,           hp, attack,
                    enemy.isBoss, enemy.isMidBoss, enemy.ability};
}

namespace {

// Floors 1 and 2 alternate over the first two normal enemies, floors 3 and 4
// over the next two, and later floors take the last one.
std::size_t normalEnemyIndex(int floor, const Balance& balance) {
  if (floor <= 2) {
    return static_cast<std::size_t>((std::max(floor, 1) - 1) % 2);
  }
  if (floor <= 4) {
    return static_cast<std::size_t>(2 + (floor - 3) % 2);
  }
  return balance.normalEnemies.size() - 1;
}

}  // namespace

const EnemyTemplate* floorEnemy(int floor, const Balance& tables) {
  if (floor >= GameState::kMaxFloor) {
    return nullptr;
  }
  if (floor == 3) {
    return &tables.midBosses[0];
  }
  if (floor == 5) {
    return &tables.midBosses[1];
  }
  return &tables.normalEnemies[normalEnemyIndex(floor, tables)];
}

std::optional<EnemyState> enemyById(std::string_view id, const Balance& balance) {
  for (const auto table : {std::span<const EnemyTemplate>(balance.normalEnemies),
                           std::span<const EnemyTemplate>(balance.midBosses),
                           std::span<const EnemyTemplate>(balance.bosses)}) {
    for (const EnemyTemplate& t : table) {
      if (t.id == id) {
        return enemyFromTemplate(t);
      }
    }
  }
  return std::nullopt;
}

std::optional<int> bossIndex(std::string_view id) {
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    if (bosses[i].id == id) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

PlayerState withHpChange(const PlayerState& player, int delta) {
  // The saturating sum keeps a huge delta from overflowing before the clamp can act.
  return player.copyWith(clampInt(saturatingAdd(player.hp, delta), 0, player.maxHp));
}

PlayerState withMaxHpChange(const PlayerState& player, int delta, int hpDelta) {
  // The new maximum is settled first because the hit points are clamped to it: 40 of 40 with a
  // delta of -5 and no hpDelta becomes 35 of 35. A maximum of 3 would drop to 1, not below.
  const int maxHp = clampInt(saturatingAdd(player.maxHp, delta), 1, kMaxHpCeiling);
  return player.copyWith(clampInt(saturatingAdd(player.hp, hpDelta), 0, maxHp), maxHp);
}

}  // namespace saikoro
