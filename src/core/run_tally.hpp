#pragma once

#include <algorithm>
#include <optional>
#include <variant>

#include "core/action.hpp"
#include "core/balance.hpp"
#include "core/models.hpp"
#include "core/queries.hpp"

namespace saikoro {

// What a run has come to so far, counted from its states (never from the
// log's text): the simulator's reports and the run history both read it.
struct RunTally {
  int battles = 0;          // battles started, the first one included
  std::optional<int> boss;  // position in the boss table of the boss met
  int rolls = 0;            // rolls carried out (a refused ROLL is none)
  int busts = 0;            // rolls of a 1 that no item caught: the turn ended
  int purchases = 0;        // shop offers bought
  int itemsUsed = 0;        // items used from the inventory
  int bestStop = 0;         // the most damage one STOP dealt
  // Hit points lost from the start of the boss's battle on; none before it.
  std::optional<int> bossHpLost = std::nullopt;

  bool operator==(const RunTally&) const = default;
};

// What the tally reads of the state a step starts from, taken before the
// action replaces that state: a player who counts as he plays keeps this
// instead of a copy of the whole state.
struct StepStart {
  ViewState view = ViewState::battle;
  bool safetyNetConsumed = false;
  bool limitBreakConsumed = false;
  std::optional<int> stopDealt;  // the action is a STOP: what it deals if taken
  int enemyHp = 0;
  int hp = 0;
};

// The step counting below is defined here, inline: a player who counts as
// he plays calls it on every action of every run.

inline StepStart stepStart(const GameState& previous, const Action& action,
                           const Balance& balance) {
  const bool stop = std::holds_alternative<Stop>(action);
  return StepStart{
      .view = previous.view,
      .safetyNetConsumed = previous.battle.safetyNetConsumed,
      .limitBreakConsumed = previous.battle.limitBreakConsumed,
      .stopDealt = stop ? std::optional(stopHit(previous, balance).dealt) : std::nullopt,
      .enemyHp = previous.enemy.hp,
      .hp = previous.player.hp};
}

// A ROLL the rules took from the step's start busted: a 1 that no safety
// net or limit break caught, so the turn ended.
inline bool busted(const StepStart& start, const BattleFlags& after) {
  const bool caught = (after.safetyNetConsumed && !start.safetyNetConsumed) ||
                      (after.limitBreakConsumed && !start.limitBreakConsumed);
  return after.lastRoll == 1 && !caught;
}

namespace tally_step {

inline bool battleStarted(const StepStart& start, const GameState& next, const Action& action) {
  if (next.view != ViewState::battle) {
    return false;
  }
  return start.view != ViewState::battle || std::holds_alternative<SetInitialSkills>(action);
}

// What a STOP the rules took dealt: nothing when the enemy kept its hit
// points (the evading boss dodged, or the recoil felled the player first).
inline int stopDamage(const StepStart& start, const GameState& next) {
  return next.enemy.hp < start.enemyHp ? start.stopDealt.value_or(0) : 0;
}

// What an action the rules took adds: a roll and whether it busted, a
// STOP's damage, a purchase, an item used. The others count nothing.
inline void countTaken(RunTally& tally, const StepStart& start, const GameState& next,
                       const Action& action) {
  if (std::holds_alternative<Roll>(action)) {
    ++tally.rolls;
    tally.busts += busted(start, next.battle) ? 1 : 0;
  } else if (std::holds_alternative<Stop>(action)) {
    tally.bestStop = std::max(tally.bestStop, stopDamage(start, next));
  } else if (std::holds_alternative<Buy>(action)) {
    ++tally.purchases;
  } else if (std::holds_alternative<UseItem>(action)) {
    ++tally.itemsUsed;
  }
}

}  // namespace tally_step

// Counts one step of the run into `tally`: `action` took the run from
// `previous` (or the step's start, taken from it) to `next`; `taken` tells
// whether the rules took it (a refused ROLL rolls nothing), as the
// controller answers it. The starting skills' step counts the run's first
// battle, which is already under way when the run begins. A STOP's damage
// is reckoned by the step start's `balance`, the run's own. The tally is
// changed where it stands: a player who counts every step keeps one tally
// instead of copying it in and out.
inline void tallyStep(RunTally& tally, const StepStart& start, const GameState& next,
                      const Action& action, bool taken) {
  if (taken) {
    tally_step::countTaken(tally, start, next, action);
  }
  if (tally.bossHpLost) {
    *tally.bossHpLost += std::max(0, start.hp - next.player.hp);
  }
  if (tally_step::battleStarted(start, next, action)) {
    ++tally.battles;
    if (next.enemy.isBoss) {
      tally.boss = bossIndex(next.enemy.id);
      tally.bossHpLost = 0;
    }
  }
}

// `tally` with the step counted, asking the rules whether they took an
// action the tally counts.
RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action, const Balance& balance);

}  // namespace saikoro
