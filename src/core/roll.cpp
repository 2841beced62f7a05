#include <vector>

#include "engine.hpp"
#include "player_condition.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

std::vector<int> facesOtherThanOne(const RollFaces& faces) {
  std::vector<int> others;
  others.reserve(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (faces[i] != 1) {
      others.push_back(faces[i]);
    }
  }
  return others;
}

}  // namespace

GameState GameEngine::roll(const GameState& s) const {
  BattleFlags f =
      s.battle.copyWith({.hpBeforeTurn = s.player.hp,
                         .rollCountThisBattle = saturatingAdd(s.battle.rollCountThisBattle, 1)});
  PlayerState p = s.player;
  RunLog log = s.log;
  const auto withChanges = [&] { return s.copyWith({.player = p, .battle = f, .log = log}); };

  // A face announced before (by foresight or the calculator) is the face
  // this roll takes, whether or not foresight still lasts.
  int face = 0;
  if (f.foresightNext) {
    face = *f.foresightNext;
    f = f.copyWith({.clearForesightNext = true});
  } else {
    face = rollFace(RollFaces(s, m_preset));
  }

  // A jamming boss replaces the face; the draw or foresight face is spent
  // anyway.
  const BossAbility* ability = balance().bossAbilityOf(s.enemy.id);
  if (ability != nullptr && ability->jamsEveryRoll) {
    face = fixedOrderFace(f.boss3RollIndex);
    f = f.copyWith({.boss3RollIndex = f.boss3RollIndex + 1});
    log.append<LogMessage::boss3FixedFace>(face);
  } else if (ability != nullptr && ability->jamTrigger && f.boss4NextFixed) {
    face = fixedOrderFace(f.boss3RollIndex);
    f = f.copyWith({.boss3RollIndex = f.boss3RollIndex + 1, .boss4NextFixed = false});
    log.append<LogMessage::boss4FixedFaceEnds>(face);
  }

  // Life insurance turns one 1 per battle into another face of the die; a
  // die of nothing but 1s leaves it unspent.
  if (face == 1 && s.equippedSkills.contains(SkillType::lifeInsurance) && !f.lifeInsuranceUsed) {
    const std::vector<int> others = facesOtherThanOne(RollFaces(s, m_preset));
    if (!others.empty()) {
      face = others[static_cast<std::size_t>(rng().nextInt(static_cast<int>(others.size())))];
      f = f.copyWith({.lifeInsuranceUsed = true});
      log.append<LogMessage::lifeInsurance>(face);
    }
  }

  // Little extra comes before the bust test: while it is active no roll busts.
  if (f.littleExtraActive) {
    log.append<LogMessage::rollWithLittleExtra>(face, face + 1);
    face += 1;
  } else {
    log.append<LogMessage::roll>(face);
  }
  f = f.copyWith({.lastRoll = face});

  if (hasEffect(s, EventEffectType::foresight)) {
    f = f.copyWith({.foresightNext = rollForesightNext(s.copyWith({.battle = f}))});
    log.append<LogMessage::foresight>(*f.foresightNext);
  }

  // Recoil can kill before the face reaches the bank.
  if (hasEffect(s, EventEffectType::recoil) && face != 1) {
    p = p.copyWith(loweredHp(s.player.hp, kRecoilRollCost, s.player.maxHp));
    log.append<LogMessage::recoilOnRoll>();
    if (p.hp < 1) {
      return playerDown(withChanges(), logEntry<LogMessage::fellToRecoil>());
    }
  }

  if (face == 1) {
    if (f.safetyNetActive && !f.safetyNetConsumed) {
      f = f.copyWith({.safetyNetConsumed = true});
      log.append<LogMessage::safetyNetUsed>();
      return withChanges();
    }
    if (f.limitBreakActive && !f.limitBreakConsumed) {
      f = f.copyWith({.limitBreakConsumed = true});
      log.append<LogMessage::limitBreakUsed>();
      return withChanges();
    }
    if (f.allInActive) {
      log.append<LogMessage::allInKept>();
    } else {
      f = f.copyWith({.accumulatedDamage = 0});
      log.append<LogMessage::bust>();
    }
    return enemyTurn(withChanges(), logEntry<LogMessage::enemyTurnAfterBust>());
  }

  f = f.copyWith({.accumulatedDamage = saturatingAdd(f.accumulatedDamage, face)});

  // The calculator announces the face of the next roll when that roll's
  // number is a multiple of 4 or 5. An announced face is kept for that roll;
  // a face already foreseen is the one announced.
  if (s.equippedSkills.contains(SkillType::calculator)) {
    const int nextRoll = saturatingAdd(f.rollCountThisBattle, 1);
    if (nextRoll % 4 == 0 || nextRoll % 5 == 0) {
      if (!f.foresightNext) {
        f = f.copyWith({.foresightNext = rollFace(RollFaces(s.copyWith({.battle = f}), m_preset))});
      }
      log.append<LogMessage::calculator>(nextRoll, *f.foresightNext);
    }
  }

  return withChanges();
}

}  // namespace saikoro
