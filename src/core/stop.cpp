#include <algorithm>
#include <string>
#include <vector>

#include "balance.hpp"
#include "effect_countdown.hpp"
#include "engine.hpp"
#include "game_data.hpp"
#include "player_condition.hpp"
#include "reward_choices.hpp"
#include "rule_math.hpp"
#include "skill_candidates.hpp"

namespace saikoro {
namespace {

// Active skills wait fewer battles; an entry that reaches 0 is dropped.
SkillCooldowns countDownCooldowns(const SkillCooldowns& cooldowns) {
  SkillCooldowns next;
  for (const auto& [skill, battles] : cooldowns) {
    // A skill with 3 battles left goes on with 2; one with 1 left gets 0 and is not carried over
    // into the new map.
    const int left = clampInt(battles - 1, 0, 999);
    if (left >= 1) {
      next = next.set(skill, left);
    }
  }
  return next;
}

bool canEvolve(const GameState& s) {
  return !s.diceState || s.diceState->faceCount < kMaxDieFaces;
}

// Two skills the player does not own yet after a mid-boss, drawn by index
// and redrawn until they differ; with fewer than two left, the die or a heal.
RewardChoices midBossChoices(const GameEngine& engine, const GameState& s) {
  const SkillCandidates candidates = skillsNotOwned(s);
  if (candidates.size() < 2) {
    return {diceAdjustmentChoice, hpRecoverChoice};
  }
  const int count = static_cast<int>(candidates.size());
  const int first = engine.rng().nextInt(count);
  int second = engine.rng().nextInt(count);
  while (second == first) {
    second = engine.rng().nextInt(count);
  }
  return {skillChoice(candidates[static_cast<std::size_t>(first)]),
          skillChoice(candidates[static_cast<std::size_t>(second)]), skipRewardChoice};
}

// Growth of the die (now and then an evolution) or a heal.
RewardChoices battleChoices(const GameEngine& engine, const GameState& s) {
  const bool evolution =
      engine.rng().nextDouble() < engine.balance().rewards.evolutionChance && canEvolve(s);
  return {evolution ? diceEvolutionChoice : diceAdjustmentChoice, hpRecoverChoice};
}

// The enemy has fallen: effects and cooldowns count down, gold is paid, and
// either the run is won (the boss of the last floor) or a bonus item may drop
// and the reward screen opens.
void victory(const GameEngine& engine, GameState& s) {
  const EffectCountdown countdown = countDownEffects(s.battle.effects);
  s.battle.effects = countdown.remaining;
  s.log = withTickLines(s.log, logEntry<LogMessage::battleTicks>(), countdown);
  s.skillCooldowns = countDownCooldowns(s.skillCooldowns);
  const BattleRewards& rewards = engine.balance().rewards;
  const int basePay = s.enemy.isBoss || s.enemy.isMidBoss ? rewards.bossGold : rewards.enemyGold;
  const int pay = std::max(
      0, roundHalfAwayFromZero(basePay * (100 - engine.challenge().goldLossPercent) / 100.0));
  s.gold = saturatingAdd(s.gold, pay);

  if (s.floor == GameState::kMaxFloor && s.enemy.isBoss) {
    s.log.append<LogMessage::finalReward>(pay, s.gold);
    s.log.append<LogMessage::runClear>();
    s.view = ViewState::runEnd;
    s.outcome = RunOutcome::win;
    return;
  }

  const double dropChance = std::clamp(engine.rng().nextDouble() * 0.2 - 0.1 + 0.15, 0.05, 0.25);
  if (engine.rng().nextDouble() < dropChance) {
    const ItemType item = engine.randomItemType();
    s.inventory = s.inventory.set(item, saturatingAdd(s.inventory.valueOr(item, 0), 1));
    s.log.append<LogMessage::bonusDrop>(item);
  }

  s.pendingRewardChoices = s.enemy.isMidBoss ? midBossChoices(engine, s) : battleChoices(engine, s);
  s.log.append<LogMessage::battleReward>(pay, s.gold);
  s.log.append<LogMessage::chooseReward>();
  s.view = ViewState::reward;
}

// The state the STOP changes, step by step. What the STOP deals and risks
// is worked out first, from the state as it was: recoil and the boss's
// guard change the hit points and flags it is worked out from.
struct Stopping {
  Stopping(GameState& next, const Balance& balance)
      : next(next),
        recoilDowns(recoilDownsOnStop(next)),
        hit(stopHit(next, balance)),
        evasion(stopEvasionChance(next, balance)) {}

  GameState& next;
  BattleFlags& battle = next.battle;
  PlayerState& player = next.player;
  RunLog& log = next.log;
  const bool recoilDowns;
  const StopHit hit;
  const std::optional<double> evasion;
};

// Recoil costs hit points before the bank is dealt; whether that felled the
// player.
bool payRecoil(Stopping& r) {
  if (!hasEffect(r.next, EventEffectType::recoil)) {
    return false;
  }
  r.player.hp = loweredHp(r.player.hp, kRecoilStopCost, r.player.maxHp);
  r.log.append<LogMessage::recoilOnStop>();
  return r.recoilDowns;
}

void raiseSafety(Stopping& r) {
  if (safetyTriggersOnStop(r.next)) {
    r.battle.safetySkillActive = true;
    r.log.append<LogMessage::safetySkill>();
  }
}

void logGuard(const DamageGuard& guard, Stopping& r) {
  if (r.hit.firstHitGuardedTo) {
    r.battle.boss1FirstHitTaken = true;
    r.log.append<LogMessage::boss1FirstHit>(roundHalfAwayFromZero((1 - guard.firstHitShare) * 100),
                                            *r.hit.firstHitGuardedTo);
  }
  if (r.hit.guardTookAll) {
    r.log.append<LogMessage::boss1Nullified>(guard.threshold);
  }
}

// On a STOP after every so many rolls of the battle, the trigger may jam
// the next roll's face.
void pullTrigger(const GameEngine& engine, const JamTrigger& trigger, Stopping& r) {
  const int rolls = r.battle.rollCountThisBattle;
  if (rolls <= 0 || rolls % trigger.every != 0) {
    return;
  }
  if (engine.rng().nextDouble() >= trigger.chance) {
    r.log.append<LogMessage::boss4NotTriggered>(rolls, trigger.every);
    return;
  }
  r.battle.boss3RollIndex = 0;
  r.battle.boss4NextFixed = true;
  r.log.append<LogMessage::boss4Triggered>(rolls, trigger.every,
                                           roundHalfAwayFromZero(trigger.chance * 100));
}

// The boss answers the STOP by its ability's row: a guard tells what it
// took, an evading boss may dodge the whole hit, a trigger may jam the next
// roll. The damage that lands.
int bossAnswersStop(const GameEngine& engine, Stopping& r) {
  const BossAbility* ability = bossAbility(r.next.enemy, engine.balance());
  if (ability == nullptr) {
    return r.hit.dealt;
  }
  if (ability->guard) {
    logGuard(*ability->guard, r);
  }
  if (r.evasion) {
    if (engine.rng().nextDouble() < *r.evasion) {
      r.log.append<LogMessage::boss2Evaded>(roundHalfAwayFromZero(*r.evasion * 100));
      return 0;
    }
  } else if (ability->jamTrigger) {
    pullTrigger(engine, *ability->jamTrigger, r);
  }
  return r.hit.dealt;
}

void dealToEnemy(int dealt, Stopping& r) {
  EnemyState& enemy = r.next.enemy;
  const int hpBefore = enemy.hp;
  enemy.hp = loweredHp(hpBefore, dealt, enemy.maxHp);
  r.log.append<LogMessage::stopDamage>(r.battle.accumulatedDamage, dealt);
  r.log.append<LogMessage::enemyHp>(hpBefore, enemy.hp);
}

// The bank is spent, and with it the boosts that last one turn.
void spendTurnBoosts(Stopping& r) {
  r.battle.accumulatedDamage = 0;
  r.battle.doublerActive = false;
  r.battle.limitBreakActive = false;
  r.battle.limitBreakConsumed = false;
  r.battle.lastRoll.reset();
}

}  // namespace

// The drawn number indexes the list of all item types directly, so each type is one entry and a
// type added to the enumeration joins the draw by itself.
ItemType GameEngine::randomItemType() const {
  constexpr auto items = allValues<ItemType>();
  return items[static_cast<std::size_t>(rng().nextInt(static_cast<int>(items.size())))];
}

void GameEngine::applyStop(GameState& state) const {
  Stopping r(state, balance());
  if (payRecoil(r)) {
    state = playerDown(state, logEntry<LogMessage::fellToRecoil>());
    return;
  }
  raiseSafety(r);
  if (r.hit.lastStand) {
    r.log.append<LogMessage::lastStand>();
  }
  dealToEnemy(bossAnswersStop(*this, r), r);
  spendTurnBoosts(r);
  if (state.enemy.hp > 0) {
    enemyTurn(state, logEntry<LogMessage::enemyTurnAfterStop>());
  } else {
    victory(*this, state);
  }
}

}  // namespace saikoro
