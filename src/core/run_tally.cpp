#include "core/run_tally.hpp"

#include <algorithm>
#include <variant>

#include "core/offers.hpp"
#include "core/queries.hpp"

namespace saikoro {
namespace {

bool battleStarted(const StepStart& start, const GameState& next, const Action& action) {
  if (next.view != ViewState::battle) {
    return false;
  }
  return start.view != ViewState::battle || std::holds_alternative<SetInitialSkills>(action);
}

// Only the actions the tally counts are asked about: the others need no
// refusal check.
bool counted(const Action& action) {
  return std::holds_alternative<Roll>(action) || std::holds_alternative<Stop>(action) ||
         std::holds_alternative<Buy>(action) || std::holds_alternative<UseItem>(action);
}

// What a STOP the rules took dealt: nothing when the enemy kept its hit
// points (the evading boss dodged, or the recoil felled the player first).
int stopDamage(const StepStart& start, const GameState& next, bool taken) {
  return taken && next.enemy.hp < start.enemyHp ? start.stopDealt.value_or(0) : 0;
}

}  // namespace

bool busted(const StepStart& start, const BattleFlags& after) {
  const bool caught = (after.safetyNetConsumed && !start.safetyNetConsumed) ||
                      (after.limitBreakConsumed && !start.limitBreakConsumed);
  return after.lastRoll == 1 && !caught;
}

StepStart stepStart(const GameState& previous, const Action& action, const Balance& balance) {
  const bool stop = std::holds_alternative<Stop>(action);
  return StepStart{
      .view = previous.view,
      .safetyNetConsumed = previous.battle.safetyNetConsumed,
      .limitBreakConsumed = previous.battle.limitBreakConsumed,
      .stopDealt = stop ? std::optional(stopHit(previous, balance).dealt) : std::nullopt,
      .enemyHp = previous.enemy.hp,
      .hp = previous.player.hp};
}

void tallyStep(RunTally& tally, const StepStart& start, const GameState& next, const Action& action,
               bool taken) {
  if (taken && std::holds_alternative<Roll>(action)) {
    ++tally.rolls;
    if (busted(start, next.battle)) {
      ++tally.busts;
    }
  }
  tally.purchases += taken && std::holds_alternative<Buy>(action) ? 1 : 0;
  tally.itemsUsed += taken && std::holds_alternative<UseItem>(action) ? 1 : 0;
  tally.bestStop = std::max(tally.bestStop, stopDamage(start, next, taken));
  if (tally.bossHpLost) {
    *tally.bossHpLost += std::max(0, start.hp - next.player.hp);
  }
  if (battleStarted(start, next, action)) {
    ++tally.battles;
    if (next.enemy.isBoss) {
      tally.boss = bossIndex(next.enemy.id);
      tally.bossHpLost = 0;
    }
  }
}

RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action, const Balance& balance) {
  const bool taken = counted(action) && !refusalOf(previous, action);
  tallyStep(tally, stepStart(previous, action, balance), next, action, taken);
  return tally;
}

}  // namespace saikoro
