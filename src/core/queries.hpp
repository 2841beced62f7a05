#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "challenge.hpp"
#include "game_data.hpp"
#include "models.hpp"

// Pure questions about a state, asked by the rules and by everything that
// shows or weighs a decision (the screens, the simulator, the tests): each
// answer is worked out here once.
namespace saikoro {

struct Balance;

// Damage multipliers.
inline constexpr double kDoublerDamage = 2.0;
inline constexpr double kFocusDamage = 1.2;
inline constexpr double kLastStandDamage = 1.3;
inline constexpr double kDoublerDamageTaken = 1.5;
inline constexpr double kVulnerableDamageTaken = 1.25;
inline constexpr double kLastStandDamageTaken = 1.2;
inline constexpr double kSafetyDamageTaken = 0.8;
// Last stand holds at hit points of at most this share of the maximum, in percent.
inline constexpr int kLastStandHpPercent = 30;
// The shop no longer offers the armor plating from this maximum on.
inline constexpr int kArmorPlatingMaxHpLimit = 55;
// Skills equipped at once.
inline constexpr std::size_t kSkillSlots = 2;
// Every evolution of the die costs this many maximum hit points.
inline constexpr int kEvolutionMaxHpCost = 5;
// Recoil's cost in hit points on a STOP, and on a ROLL that shows no 1.
inline constexpr int kRecoilStopCost = 2;
inline constexpr int kRecoilRollCost = 1;
// The skill "safety" lowers enemy damage when the battle's rolls stop at
// this many.
inline constexpr int kSafetyMaxRolls = 3;
// The 1s that warp and inconsistency add to the faces of a roll.
inline constexpr std::size_t kWarpOnes = 2;
inline constexpr std::size_t kInconsistencyOnes = 3;

// The timed effect is running.
inline bool hasEffect(const GameState& state, EventEffectType effect) {
  return state.battle.effects.valueOr(effect, 0) > 0;
}

// The faces the next roll draws from: the die (or the preset's faces before
// the die has a state of its own) and the 1s that timed effects add.
std::vector<int> facesForRoll(const GameState& state, const DicePreset& preset);

// The same faces read in place, for the rules and questions asked at every
// roll: nothing is copied. It refers to `state` and `preset`, which must
// outlive it.
class RollFaces {
 public:
  RollFaces(const GameState& state, const DicePreset& preset);

  std::size_t size() const { return m_dieFaces + m_addedOnes; }
  int operator[](std::size_t position) const;
  // How many of the faces are 1.
  std::size_t ones() const;

 private:
  const DiceState* m_die;  // null before the die has a state of its own
  const DicePreset& m_preset;
  std::size_t m_dieFaces;
  std::size_t m_addedOnes;
};

// The ability of the boss `enemy` is, by its row in `balance`; none for any
// other enemy (only bosses have one, and most fights are with others).
const BossAbility* bossAbility(const EnemyState& enemy, const Balance& balance);

// The face the next roll is forced to by a boss that jams every roll (or
// one whose trigger went off), by its ability in `balance`, or absent.
std::optional<int> fixedNextFace(const GameState& state, const Balance& balance);
// The face at `index` of the forced order 1, 2, 3, 1, 2, …
int fixedOrderFace(int index);

// What a STOP now deals, step by step, by the boss abilities of `balance`.
// The evading boss's dodge is a draw and is not part of it.
struct StopHit {
  bool lastStand = false;                // last stand raised the damage
  std::optional<int> firstHitGuardedTo;  // a guarding boss's first hit, lessened
  bool guardTookAll = false;             // the hit was too small for the guard
  int dealt = 0;
};
StopHit stopHit(const GameState& state, const Balance& balance);

// A STOP now would bring the enemy down (unless the evading boss dodges).
bool stopDefeatsEnemy(const GameState& state, const Balance& balance);

// The chance that the evading boss dodges a STOP now, from the damage it
// would take; absent against any other enemy.
std::optional<double> stopEvasionChance(const GameState& state, const Balance& balance);

// Recoil's cost of a STOP now would bring the player down before the bank
// is dealt.
bool recoilDownsOnStop(const GameState& state);

// What a STOP now does, as the player weighs it: the damage after every
// modifier, whether it brings the enemy down, the evading boss's chance to
// dodge it, and whether recoil fells the player first (then nothing is
// dealt and the enemy does not fall).
struct StopPreview {
  int dealt = 0;
  bool lethal = false;
  std::optional<double> evasion;
  bool recoilDowns = false;
};
StopPreview stopPreview(const GameState& state, const Balance& balance);

// The free heal before the boss: half the maximum hit points, rounded
// down; the player after it, within the maximum.
int bossPrepHealAmount(const PlayerState& player);
PlayerState bossPrepHealed(const PlayerState& player);

// The chance that the next ROLL shows a 1, before skills and items: certain
// or impossible when the face is already known (a foreseen face, a forced
// face), otherwise the share of 1s among the faces the roll draws from.
double chanceOfOne(const GameState& state, const DicePreset& preset, const Balance& balance);

// What would catch a 1 on the next ROLL: an armed safety net or limit
// break, an unused life insurance (on a die with a face other than 1) or an
// active little extra. Its name as `language` says it.
std::optional<std::string_view> oneCatcher(const GameState& state, const DicePreset& preset,
                                           const TextLanguage& language = sourceLanguage());

// The chance that the next ROLL busts: the chance of a 1, or 0 while
// something would catch it.
double bustChance(const GameState& state, const DicePreset& preset, const Balance& balance);

// The damage the enemy's attack deals now, rounded, before a blessing takes
// it.
int enemyAttackDamage(const GameState& state);

// A STOP now sets the skill "safety" (few enough rolls this battle).
bool safetyTriggersOnStop(const GameState& state);

// The damage the enemy's next attack would deal, as the player sees it
// before deciding: after a bust now, and after a STOP now (absent with an
// empty bank). A STOP spends the doubler and may set the skill "safety" or
// cost recoil's hit points first, so the two may differ; a blessing takes
// either blow.
struct AttackPreview {
  int afterBust = 0;
  std::optional<int> afterStop;

  int low() const { return afterStop ? std::min(afterBust, *afterStop) : afterBust; }
  int high() const { return afterStop ? std::max(afterBust, *afterStop) : afterBust; }
};
AttackPreview enemyAttackPreview(const GameState& state);

// The items armed in this battle that still act, in the item order: a
// safety net or limit break that has not caught its 1 yet, the doubler until
// the next STOP, the all-in switch.
std::vector<ItemType> armedItems(const GameState& state);

// Warp, recoil, vulnerable and inconsistency: the effects that hurt.
bool isDebuff(EventEffectType effect);

// The debuff the purifier would remove: the running one with the most turns
// left, ties going to the earlier in the enumeration; absent with none.
std::optional<EventEffectType> debuffToPurify(const GameState& state);

// The highest boost one face of a die with `faceCount` faces may carry.
int maxBoostFor(int faceCount);

// The player's die: its own state, or the preset's six faces before a
// reward first changes it.
DiceState dieOf(const GameState& state, const DicePreset& preset);

// The two faces the die gains on its next evolution; none at 12 faces or
// for a preset without an evolution (the test preset).
std::vector<int> facesAddedOnEvolution(const DiceState& die);

// The skill "little extra" is equipped and off cooldown.
inline bool littleExtraReady(const GameState& state) {
  return state.equippedSkills.contains(SkillType::littleExtra) &&
         state.skillCooldowns.valueOr(SkillType::littleExtra, 0) < 1;
}

// The price of the next shop reroll.
int rerollCost(const GameState& state);

// The enemy of the tables that waits on `floor` below the boss's (the
// normal enemies and the two mid-bosses), or null on the boss's floor.
const EnemyTemplate* floorEnemy(int floor, const Balance& balance);

// A fresh enemy of the tables, stronger by a challenge level's rules.
EnemyState enemyFromTemplate(const EnemyTemplate& enemy, const ChallengeRules& challenge = {});
// A fresh enemy of that id (n1…n5, m1, m2, boss1…boss4) as `balance` makes
// it, or absent.
std::optional<EnemyState> enemyById(std::string_view id, const Balance& balance);
// The position in the boss table of the boss of that id, or absent.
std::optional<int> bossIndex(std::string_view id);

// The hit points changed by `delta` (a heal or a cost), kept within 0 and
// the maximum.
PlayerState withHpChange(const PlayerState& player, int delta);
// The maximum hit points changed by `delta` (at least 1), the hit points
// changed by `hpDelta` and kept within 0 and the new maximum.
PlayerState withMaxHpChange(const PlayerState& player, int delta, int hpDelta);

}  // namespace saikoro
