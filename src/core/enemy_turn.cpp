#include "effect_countdown.hpp"
#include "engine.hpp"
#include "player_condition.hpp"
#include "rule_math.hpp"

namespace saikoro {

void GameEngine::enemyTurn(GameState& s, const LogEntry& heading) const {
  s.log.append(heading);

  // A blessing takes the whole blow and is used up without a tick line.
  Effects effects = s.battle.effects;
  int dealt = enemyAttackDamage(s);
  if (hasEffect(s, EventEffectType::blessing)) {
    effects = effects.erased(EventEffectType::blessing);
    s.log.append<LogMessage::blessingUsed>();
    dealt = 0;
  }
  const int hpBefore = s.player.hp;
  s.player.hp = loweredHp(hpBefore, dealt, s.player.maxHp);

  const EffectCountdown countdown = countDownEffects(effects);
  s.battle.effects = countdown.remaining;
  s.battle.foresightNext.reset();
  if (countdown.remaining.valueOr(EventEffectType::foresight, 0) > 0) {
    s.battle.foresightNext = rollForesightNext(s);
    s.log.append<LogMessage::foresight>(*s.battle.foresightNext);
  }

  s.log.append<LogMessage::enemyAttack>(dealt);
  s.log.append<LogMessage::playerHp>(hpBefore, s.player.hp);
  s.log = withTickLines(s.log, logEntry<LogMessage::turnTicks>(), countdown);

  if (s.player.hp > 0) {
    s.usedItemThisTurn = false;
    return;
  }
  s = playerDown(s, logEntry<LogMessage::fellInBattle>());
}

}  // namespace saikoro
