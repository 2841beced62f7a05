#include "effect_countdown.hpp"
#include "engine.hpp"
#include "player_condition.hpp"
#include "rule_math.hpp"

namespace saikoro {

GameState GameEngine::enemyTurn(const GameState& s, const LogEntry& heading) const {
  RunLog log = s.log.appended(heading);

  // A blessing takes the whole blow and is used up without a tick line.
  Effects effects = s.battle.effects;
  int dealt = enemyAttackDamage(s);
  if (hasEffect(s, EventEffectType::blessing)) {
    effects = effects.erased(EventEffectType::blessing);
    log.append<LogMessage::blessingUsed>();
    dealt = 0;
  }
  const PlayerState p = s.player.copyWith(loweredHp(s.player.hp, dealt, s.player.maxHp));

  const EffectCountdown countdown = countDownEffects(effects);
  BattleFlags f = s.battle.copyWith({.effects = countdown.remaining, .clearForesightNext = true});
  if (countdown.remaining.valueOr(EventEffectType::foresight, 0) > 0) {
    f = f.copyWith({.foresightNext = rollForesightNext(s.copyWith({.battle = f}))});
    log.append<LogMessage::foresight>(*f.foresightNext);
  }

  log.append<LogMessage::enemyAttack>(dealt);
  log.append<LogMessage::playerHp>(s.player.hp, p.hp);
  log = withTickLines(log, logEntry<LogMessage::turnTicks>(), countdown);

  if (p.hp > 0) {
    return s.copyWith({.player = p, .battle = f, .usedItemThisTurn = false, .log = log});
  }
  return playerDown(s.copyWith({.player = p, .battle = f, .log = log}),
                    logEntry<LogMessage::fellInBattle>());
}

}  // namespace saikoro
