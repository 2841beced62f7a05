#include "sim/expert_battle.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/queries.hpp"
#include "sim/play_basics.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

// Each attack still to spare adds this to a won battle's worth: hit points
// carry into the next floors.
constexpr double kHitBonus = 0.03;
// The bank is scanned this far beyond the current one for the kill.
constexpr int kFarthestBank = 400;
constexpr int kAllInCost = 10;

// The smallest bank whose STOP would bring the enemy down in this turn:
// one copy of the state tries each bank in turn.
int bankThatKills(const GameState& s, const Balance& balance) {
  GameState banked = s;
  for (int bank = s.battle.accumulatedDamage + 1;
       bank <= s.battle.accumulatedDamage + kFarthestBank; ++bank) {
    banked.battle.accumulatedDamage = bank;
    if (stopDefeatsEnemy(banked, balance)) {
      return bank;
    }
  }
  return s.battle.accumulatedDamage + kFarthestBank;
}

// A later turn's bank that kills an enemy at `hp`: what a STOP of 100 deals
// then (no doubler, the defensive boss's first hit already taken) scales it.
int laterBankThatKills(const GameState& s, int hp, const Balance& balance) {
  const GameState later = s.copyWith(
      {.battle = s.battle.copyWith(
           {.accumulatedDamage = 100, .doublerActive = false, .boss1FirstHitTaken = true})});
  const double perPoint = std::max(stopHit(later, balance).dealt, 1) / 100.0;
  return std::max(1, static_cast<int>(std::ceil(hp / perPoint - 1e-9)));
}

// The attacks the player survives after losing `damage` hit points now; a
// reroll token held undoes one blow.
int hitsLeftAfter(const GameState& s, int damage) {
  const int attack = std::max(
      1, enemyAttackDamage(s.copyWith({.battle = s.battle.copyWith({.doublerActive = false})})));
  const int hp = s.player.hp - damage;
  const int tokens = held(s, ItemType::rerollToken);
  if (hp <= 0) {
    return tokens - 1;
  }
  return (hp - 1) / attack + tokens;
}

struct Choice {
  double roll = 0.0;
  double stop = 0.0;
};

// The worth of each move with a bank of at least 1 and a roll that may bust.
Choice weigh(const GameState& s, const GameEngine& engine, TurnOddsStore& store) {
  const Balance& balance = engine.balance();
  const RollFaces faces(s, engine.preset());
  std::vector<int> listed;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    listed.push_back(faces[i]);
  }
  TurnOdds& odds = store.oddsFor(listed, kHitBonus);
  const AttackPreview attack = enemyAttackPreview(s);
  const int bank = s.battle.accumulatedDamage;
  const int enemyHp = s.enemy.hp;

  Choice choice;
  const int dealt = stopHit(s, balance).dealt;
  choice.stop = odds.worth(laterBankThatKills(s, enemyHp - dealt, balance), 0,
                           hitsLeftAfter(s, attack.afterStop.value_or(attack.afterBust)));

  const double bust = bustChance(s, engine.preset(), engine.balance());
  const double afterBust =
      odds.worth(laterBankThatKills(s, enemyHp, balance), s.battle.allInActive ? bank : 0,
                 hitsLeftAfter(s, attack.afterBust));
  const int kill = bankThatKills(s, balance);
  const int hitsNow = hitsLeftAfter(s, 0);
  double rolled = 0.0;
  std::size_t others = 0;
  for (const int face : listed) {
    if (face != 1) {
      rolled += odds.worth(kill, bank + face, hitsNow);
      ++others;
    }
  }
  choice.roll = bust * afterBust + (others == 0 ? 0.0 : (1.0 - bust) * rolled / others);
  return choice;
}

bool againstBoss(const GameState& s) {
  return s.enemy.isBoss;
}

// An item that keeps the turn going where the odds say STOP short of the kill.
std::optional<ItemType> catcherToArm(const GameState& s) {
  const BattleFlags& f = s.battle;
  if (!f.safetyNetActive && !f.safetyNetConsumed && held(s, ItemType::safetyNet) > 0) {
    return ItemType::safetyNet;
  }
  if (againstBoss(s) && !f.limitBreakActive && held(s, ItemType::limitBreak) > 0) {
    return ItemType::limitBreak;
  }
  return std::nullopt;
}

// An item worth using before anything is weighed.
std::optional<ItemType> itemFirst(const GameState& s, const Balance& balance) {
  const PlayerState& p = s.player;
  const BattleFlags& f = s.battle;
  if (held(s, ItemType::armorPlating) > 0) {
    return ItemType::armorPlating;
  }
  if (held(s, ItemType::purifier) > 0 && debuffToPurify(s)) {
    return ItemType::purifier;
  }
  if (held(s, ItemType::healPack) > 0 && p.hp <= p.maxHp - kHealPackPoints &&
      hitsLeftAfter(s, 0) - held(s, ItemType::rerollToken) <= 1) {
    return ItemType::healPack;
  }
  if (held(s, ItemType::doubler) > 0 && !f.doublerActive && f.accumulatedDamage >= 1 &&
      !stopDefeatsEnemy(s, balance) &&
      stopDefeatsEnemy(s.copyWith({.battle = f.copyWith({.doublerActive = true})}), balance)) {
    return ItemType::doubler;
  }
  if (againstBoss(s) && f.accumulatedDamage == 0 && !f.allInActive &&
      held(s, ItemType::allInSwitch) > 0 && p.hp > kAllInCost + 2 * s.enemy.attack) {
    return ItemType::allInSwitch;
  }
  if (f.lastRoll == 1 && f.hpBeforeTurn && *f.hpBeforeTurn > p.hp &&
      (held(s, ItemType::rerollToken) >= 2 || hitsLeftAfter(s, 0) <= 1) &&
      held(s, ItemType::rerollToken) >= 1) {
    return ItemType::rerollToken;
  }
  return std::nullopt;
}

// The little extra now, when it will still be ready for the boss.
bool littleExtraNow(const GameState& s) {
  if (!littleExtraReady(s) || s.battle.rollCountThisBattle > 0) {
    return false;
  }
  const int cooldown = skillOf(SkillType::littleExtra).cooldown;
  return s.floor == s.maxFloor || s.floor + cooldown <= s.maxFloor;
}

}  // namespace

Action expertBattleAction(const GameState& s, const GameEngine& engine, TurnOddsStore& odds) {
  if (s.pendingDeath) {
    return held(s, ItemType::rerollToken) > 0 ? Action(UseItem{ItemType::rerollToken})
                                              : Action(AcceptDeath{});
  }
  if (littleExtraNow(s)) {
    return ActivateLittleExtra{};
  }
  if (!s.usedItemThisTurn) {
    if (const std::optional<ItemType> item = itemFirst(s, engine.balance())) {
      return UseItem{*item};
    }
  }
  const int bank = s.battle.accumulatedDamage;
  if (bank >= 1 && stopDefeatsEnemy(s, engine.balance())) {
    return Stop{};
  }
  if (bank == 0 || bustChance(s, engine.preset(), engine.balance()) == 0.0) {
    return Roll{};
  }
  const Choice choice = weigh(s, engine, odds);
  if (choice.roll >= choice.stop) {
    return Roll{};
  }
  if (!s.usedItemThisTurn) {
    if (const std::optional<ItemType> item = catcherToArm(s)) {
      return UseItem{*item};
    }
  }
  return Stop{};
}

}  // namespace saikoro::sim
