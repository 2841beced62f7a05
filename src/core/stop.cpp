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
GameState victory(const GameEngine& engine, const GameState& s) {
  const EffectCountdown countdown = countDownEffects(s.battle.effects);
  const BattleFlags f = s.battle.copyWith({.effects = countdown.remaining});
  RunLog log = withTickLines(s.log, logEntry<LogMessage::battleTicks>(), countdown);
  const SkillCooldowns cooldowns = countDownCooldowns(s.skillCooldowns);
  const BattleRewards& rewards = engine.balance().rewards;
  const int basePay = s.enemy.isBoss || s.enemy.isMidBoss ? rewards.bossGold : rewards.enemyGold;
  const int pay = std::max(
      0, roundHalfAwayFromZero(basePay * (100 - engine.challenge().goldLossPercent) / 100.0));
  const int gold = saturatingAdd(s.gold, pay);

  if (s.floor == GameState::kMaxFloor && s.enemy.isBoss) {
    log.append<LogMessage::finalReward>(pay, gold);
    log.append<LogMessage::runClear>();
    return s.copyWith({.view = ViewState::runEnd,
                       .outcome = RunOutcome::win,
                       .gold = gold,
                       .battle = f,
                       .log = log,
                       .skillCooldowns = cooldowns});
  }

  Inventory inventory = s.inventory;
  const double dropChance = std::clamp(engine.rng().nextDouble() * 0.2 - 0.1 + 0.15, 0.05, 0.25);
  if (engine.rng().nextDouble() < dropChance) {
    const ItemType item = engine.randomItemType();
    inventory = inventory.set(item, saturatingAdd(inventory.valueOr(item, 0), 1));
    log.append<LogMessage::bonusDrop>(item);
  }

  const RewardChoices choices =
      s.enemy.isMidBoss ? midBossChoices(engine, s) : battleChoices(engine, s);
  log.append<LogMessage::battleReward>(pay, gold);
  log.append<LogMessage::chooseReward>();
  return s.copyWith({.view = ViewState::reward,
                     .gold = gold,
                     .battle = f,
                     .inventory = inventory,
                     .log = log,
                     .skillCooldowns = cooldowns,
                     .pendingRewardChoices = choices});
}

}  // namespace

ItemType GameEngine::randomItemType() const {
  constexpr auto items = allValues<ItemType>();
  return items[static_cast<std::size_t>(rng().nextInt(static_cast<int>(items.size())))];
}

GameState GameEngine::stop(const GameState& s) const {
  BattleFlags f = s.battle;
  PlayerState p = s.player;
  RunLog log = s.log;

  // Recoil can kill before the bank is dealt.
  if (hasEffect(s, EventEffectType::recoil)) {
    p = p.copyWith(loweredHp(s.player.hp, kRecoilStopCost, s.player.maxHp));
    log.append<LogMessage::recoilOnStop>();
    if (recoilDownsOnStop(s)) {
      return playerDown(s.copyWith({.player = p, .battle = f, .log = log}),
                        logEntry<LogMessage::fellToRecoil>());
    }
  }

  if (safetyTriggersOnStop(s)) {
    f = f.copyWith({.safetySkillActive = true});
    log.append<LogMessage::safetySkill>();
  }

  const StopHit hit = stopHit(s, balance());
  int dealt = hit.dealt;
  if (hit.lastStand) {
    log.append<LogMessage::lastStand>();
  }
  const BossAbility* ability = balance().bossAbilityOf(s.enemy.id);
  if (hit.firstHitGuardedTo) {
    f = f.copyWith({.boss1FirstHitTaken = true});
    log.append<LogMessage::boss1FirstHit>(
        roundHalfAwayFromZero((1 - ability->guard->firstHitShare) * 100), *hit.firstHitGuardedTo);
  }
  if (hit.guardTookAll) {
    log.append<LogMessage::boss1Nullified>(ability->guard->threshold);
  }
  if (const std::optional<double> evasion = stopEvasionChance(s, balance())) {
    if (rng().nextDouble() < *evasion) {
      log.append<LogMessage::boss2Evaded>(roundHalfAwayFromZero(*evasion * 100));
      dealt = 0;
    }
  } else if (ability != nullptr && ability->jamTrigger && f.rollCountThisBattle > 0 &&
             f.rollCountThisBattle % ability->jamTrigger->every == 0) {
    const JamTrigger& trigger = *ability->jamTrigger;
    if (rng().nextDouble() >= trigger.chance) {
      log.append<LogMessage::boss4NotTriggered>(f.rollCountThisBattle, trigger.every);
    } else {
      f = f.copyWith({.boss3RollIndex = 0, .boss4NextFixed = true});
      log.append<LogMessage::boss4Triggered>(f.rollCountThisBattle, trigger.every,
                                             roundHalfAwayFromZero(trigger.chance * 100));
    }
  }

  const EnemyState enemy = s.enemy.copyWith(loweredHp(s.enemy.hp, dealt, s.enemy.maxHp));
  log.append<LogMessage::stopDamage>(f.accumulatedDamage, dealt);
  log.append<LogMessage::enemyHp>(s.enemy.hp, enemy.hp);
  f = f.copyWith({.accumulatedDamage = 0,
                  .doublerActive = false,
                  .limitBreakActive = false,
                  .limitBreakConsumed = false,
                  .clearLastRoll = true});
  const GameState dealtState = s.copyWith({.player = p, .enemy = enemy, .battle = f, .log = log});
  if (enemy.hp > 0) {
    return enemyTurn(dealtState, logEntry<LogMessage::enemyTurnAfterStop>());
  }
  return victory(*this, dealtState);
}

}  // namespace saikoro
