#include <algorithm>

#include "balance.hpp"
#include "engine.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

LogEntry battleStartLine(const EnemyState& enemy) {
  const EnemyRef ref{enemyNumber(enemy.id)};
  if (enemy.isBoss) {
    return logEntry<LogMessage::battleStartBoss>(ref);
  }
  if (enemy.isMidBoss) {
    return logEntry<LogMessage::battleStartMidBoss>(ref);
  }
  return logEntry<LogMessage::battleStart>(ref);
}

}  // namespace

EnemyState GameEngine::enemyForFloor(int floor) const {
  const Balance& tables = balance();
  if (const EnemyTemplate* enemy = saikoro::floorEnemy(floor, tables)) {
    return enemyFromTemplate(*enemy, m_challenge);
  }
  return enemyFromTemplate(tables.bosses[static_cast<std::size_t>(m_rng->nextInt(4))], m_challenge);
}

void GameEngine::enterBattle(GameState& s) const {
  const EnemyState enemy = enemyForFloor(s.floor);
  s.log.append(battleStartLine(enemy));
  if (enemy.ability) {
    s.log.append<LogMessage::bossAbility>(EnemyRef{enemyNumber(enemy.id)});
  }
  // Timed effects and a foreseen face carry over; everything else is fresh.
  s.view = ViewState::battle;
  s.enemy = enemy;
  s.battle = BattleFlags::initial(false, s.battle.effects, s.battle.foresightNext);
  s.usedItemThisTurn = false;
  s.shopOffers = ShopOffers{};
  s.eventState.reset();
  foreseeIfDue(s);
}

void GameEngine::foreseeIfDue(GameState& s) const {
  if (!hasEffect(s, EventEffectType::foresight) || s.battle.foresightNext) {
    return;
  }
  const int face = rollForesightNext(s);
  s.battle.foresightNext = face;
  s.log.append<LogMessage::foresight>(face);
}

void GameEngine::applyBossHeal(GameState& s) const {
  const int amount = bossPrepHealAmount(s.player);
  s.player = bossPrepHealed(s.player);
  s.log.append<LogMessage::restPoint>(amount, s.player.hp, s.player.maxHp);
  enterBattle(s);
}

GameState GameEngine::startBattle(const GameState& state) const {
  return changedCopy(state, [&](GameState& next) { enterBattle(next); });
}

GameState GameEngine::bossPrepHeal(const GameState& state) const {
  return changedCopy(state, [&](GameState& next) { applyBossHeal(next); });
}

GameState GameEngine::leaveShop(const GameState& state) const {
  return startBattle(state);
}

}  // namespace saikoro
