#include <fmt/format.h>

#include <string>

#include "effect_countdown.hpp"
#include "engine.hpp"
#include "player_condition.hpp"
#include "rule_math.hpp"
#include "shared_lines.hpp"

namespace saikoro {

GameState GameEngine::enemyTurn(const GameState& s, std::string_view reason) const {
  RunLog log = s.log.appended("👿 敵ターン（{}）", reason);

  // A blessing takes the whole blow and is used up without a tick line.
  Effects effects = s.battle.effects;
  int dealt = enemyAttackDamage(s);
  if (hasEffect(s, EventEffectType::blessing)) {
    effects = effects.erased(EventEffectType::blessing);
    log = log.appended("✨ 加護発動：敵の攻撃を無効化");
    dealt = 0;
  }
  const PlayerState p = s.player.copyWith(loweredHp(s.player.hp, dealt, s.player.maxHp));

  const EffectCountdown countdown = countDownEffects(effects);
  BattleFlags f = s.battle.copyWith({.effects = countdown.remaining, .clearForesightNext = true});
  if (countdown.remaining.valueOr(EventEffectType::foresight, 0) > 0) {
    f = f.copyWith({.foresightNext = rollForesightNext(s.copyWith({.battle = f}))});
    log = log.appended(kForesightLine, *f.foresightNext);
  }

  log = log.appended("💢 敵の攻撃: {}", dealt)
            .appended("❤️ プレイヤーHP: {} → {}", s.player.hp, p.hp);
  log = withTickLines(log, "⏳ ターン経過：バフ・デバフ更新", countdown);

  if (p.hp > 0) {
    return s.copyWith({.player = p, .battle = f, .usedItemThisTurn = false, .log = log});
  }
  return playerDown(s.copyWith({.player = p, .battle = f, .log = log}),
                    "☠️ 倒れた… RUN失敗");
}

}  // namespace saikoro
