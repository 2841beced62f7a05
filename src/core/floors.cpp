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
  return enemyFromTemplate(tables.bosses[static_cast<std::size_t>(m_rng->nextInt(4))],
                           m_challenge);
}

GameState GameEngine::startBattle(const GameState& state) const {
  const EnemyState enemy = enemyForFloor(state.floor);
  RunLog log = state.log.appended(battleStartLine(enemy));
  if (enemy.ability) {
    log.append<LogMessage::bossAbility>(EnemyRef{enemyNumber(enemy.id)});
  }
  // Timed effects and a foreseen face carry over; everything else is fresh.
  return foreseeIfDue(state.copyWith(
      {.view = ViewState::battle,
       .enemy = enemy,
       .battle = BattleFlags::initial(false, state.battle.effects, state.battle.foresightNext),
       .usedItemThisTurn = false,
       .shopOffers = ShopOffers{},
       .log = log,
       .clearEventState = true}));
}

GameState GameEngine::foreseeIfDue(GameState state) const {
  if (!hasEffect(state, EventEffectType::foresight) || state.battle.foresightNext) {
    return state;
  }
  const int face = rollForesightNext(state);
  const BattleFlags foreseen = state.battle.copyWith({.foresightNext = face});
  return std::move(state).copyWith({.battle = foreseen}).withLine<LogMessage::foresight>(face);
}

GameState GameEngine::bossPrepHeal(const GameState& state) const {
  const PlayerState after = bossPrepHealed(state.player);
  const GameState healed = state.copyWith({.player = after})
                               .withLine<LogMessage::restPoint>(bossPrepHealAmount(state.player),
                                                                after.hp, after.maxHp);
  return startBattle(healed);
}

GameState GameEngine::leaveShop(const GameState& state) const {
  return startBattle(state.copyWith({.view = ViewState::battle}));
}

}  // namespace saikoro
