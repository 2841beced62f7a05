#include "engine.hpp"
#include "player_condition.hpp"
#include "rule_math.hpp"

// A ROLL, step by step: the face is drawn (or was announced), a jamming boss
// may replace it, skills and effects act on it, and then a 1 is caught or
// busts, while any other face goes to the bank.
namespace saikoro {
namespace {

// The state the roll changes, step by step, and the face it shows. A step
// reads only what the steps before it leave as it was, so the state before
// the roll is not needed beside it.
struct Rolling {
  explicit Rolling(GameState& next) : next(next) {}

  GameState& next;
  BattleFlags& battle = next.battle;
  PlayerState& player = next.player;
  RunLog& log = next.log;
  int face = 0;
};

// The face of position `wanted` among the faces other than 1, counted in
// position order.
int faceOtherThanOne(const RollFaces& faces, std::size_t wanted) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (faces[i] != 1 && seen++ == wanted) {
      return faces[i];
    }
  }
  return 1;
}

// The roll is counted, and the hit points the turn starts from are kept.
void startRoll(Rolling& r) {
  r.battle.hpBeforeTurn = r.player.hp;
  r.battle.rollCountThisBattle = saturatingAdd(r.battle.rollCountThisBattle, 1);
}

// A face announced before (by foresight or the calculator) is the face
// this roll takes, whether or not foresight still lasts.
void drawFace(const GameEngine& engine, Rolling& r) {
  if (r.battle.foresightNext) {
    r.face = *r.battle.foresightNext;
    r.battle.foresightNext.reset();
  } else {
    r.face = engine.rollFace(RollFaces(r.next, engine.preset()));
  }
}

// A jamming boss replaces the face, on every roll or on the one after its
// trigger; the drawn or announced face is spent anyway.
void jamFace(const BossAbility* ability, Rolling& r) {
  if (ability == nullptr) {
    return;
  }
  if (ability->jamsEveryRoll) {
    r.face = fixedOrderFace(r.battle.boss3RollIndex);
    ++r.battle.boss3RollIndex;
    r.log.append<LogMessage::boss3FixedFace>(r.face);
  } else if (ability->jamTrigger && r.battle.boss4NextFixed) {
    r.face = fixedOrderFace(r.battle.boss3RollIndex);
    ++r.battle.boss3RollIndex;
    r.battle.boss4NextFixed = false;
    r.log.append<LogMessage::boss4FixedFaceEnds>(r.face);
  }
}

// Life insurance turns one 1 per battle into another face of the die; a
// die of nothing but 1s leaves it unspent.
void insureAgainstOne(const GameEngine& engine, Rolling& r) {
  if (r.face != 1 || !r.next.equippedSkills.contains(SkillType::lifeInsurance) ||
      r.battle.lifeInsuranceUsed) {
    return;
  }
  const RollFaces faces(r.next, engine.preset());
  const std::size_t others = faces.size() - faces.ones();
  if (others == 0) {
    return;
  }
  r.face = faceOtherThanOne(
      faces, static_cast<std::size_t>(engine.rng().nextInt(static_cast<int>(others))));
  r.battle.lifeInsuranceUsed = true;
  r.log.append<LogMessage::lifeInsurance>(r.face);
}

// Little extra comes before the bust test: while it is active no roll busts.
void showFace(Rolling& r) {
  if (r.battle.littleExtraActive) {
    r.log.append<LogMessage::rollWithLittleExtra>(r.face, r.face + 1);
    r.face += 1;
  } else {
    r.log.append<LogMessage::roll>(r.face);
  }
  r.battle.lastRoll = r.face;
}

void foreseeNextFace(const GameEngine& engine, Rolling& r) {
  if (!hasEffect(r.next, EventEffectType::foresight)) {
    return;
  }
  r.battle.foresightNext = engine.rollForesightNext(r.next);
  r.log.append<LogMessage::foresight>(*r.battle.foresightNext);
}

// Recoil costs hit points on any face but a 1, before the face reaches the
// bank; whether that felled the player.
bool recoilFells(Rolling& r) {
  if (!hasEffect(r.next, EventEffectType::recoil) || r.face == 1) {
    return false;
  }
  r.player.hp = loweredHp(r.player.hp, kRecoilRollCost, r.player.maxHp);
  r.log.append<LogMessage::recoilOnRoll>();
  return r.player.hp < 1;
}

// An armed safety net, else an armed limit break, catches the 1: the turn
// goes on. Whether one did.
bool catchOne(Rolling& r) {
  if (r.battle.safetyNetActive && !r.battle.safetyNetConsumed) {
    r.battle.safetyNetConsumed = true;
    r.log.append<LogMessage::safetyNetUsed>();
    return true;
  }
  if (r.battle.limitBreakActive && !r.battle.limitBreakConsumed) {
    r.battle.limitBreakConsumed = true;
    r.log.append<LogMessage::limitBreakUsed>();
    return true;
  }
  return false;
}

// A bust loses the bank, unless all-in keeps it.
void bust(Rolling& r) {
  if (r.battle.allInActive) {
    r.log.append<LogMessage::allInKept>();
  } else {
    r.battle.accumulatedDamage = 0;
    r.log.append<LogMessage::bust>();
  }
}

void bankFace(Rolling& r) {
  r.battle.accumulatedDamage = saturatingAdd(r.battle.accumulatedDamage, r.face);
}

// The calculator announces the face of the next roll when that roll's
// number is a multiple of 4 or 5. An announced face is kept for that roll;
// a face already foreseen is the one announced.
void announceNextFace(const GameEngine& engine, Rolling& r) {
  if (!r.next.equippedSkills.contains(SkillType::calculator)) {
    return;
  }
  const int nextRoll = saturatingAdd(r.battle.rollCountThisBattle, 1);
  if (nextRoll % 4 != 0 && nextRoll % 5 != 0) {
    return;
  }
  if (!r.battle.foresightNext) {
    r.battle.foresightNext = engine.rollFace(RollFaces(r.next, engine.preset()));
  }
  r.log.append<LogMessage::calculator>(nextRoll, *r.battle.foresightNext);
}

}  // namespace

void GameEngine::applyRoll(GameState& state) const {
  Rolling r(state);
  startRoll(r);
  drawFace(*this, r);
  jamFace(bossAbility(state.enemy, balance()), r);
  insureAgainstOne(*this, r);
  showFace(r);
  foreseeNextFace(*this, r);
  if (recoilFells(r)) {
    state = playerDown(state, logEntry<LogMessage::fellToRecoil>());
    return;
  }
  if (r.face == 1) {
    if (catchOne(r)) {
      return;
    }
    bust(r);
    enemyTurn(state, logEntry<LogMessage::enemyTurnAfterBust>());
    return;
  }
  bankFace(r);
  announceNextFace(*this, r);
}

}  // namespace saikoro
