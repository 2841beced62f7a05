#include "core/run_tally.hpp"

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

// A rolled 1 that no safety net or limit break caught: the turn ended.
bool busted(const StepStart& start, const BattleFlags& after) {
  const bool caught = (after.safetyNetConsumed && !start.safetyNetConsumed) ||
                      (after.limitBreakConsumed && !start.limitBreakConsumed);
  return after.lastRoll == 1 && !caught;
}

}  // namespace

StepStart stepStart(const GameState& previous, const Action& action) {
  return StepStart{
      .view = previous.view,
      .rollCarriedOut = std::holds_alternative<Roll>(action) && !refusalOf(previous, action),
      .safetyNetConsumed = previous.battle.safetyNetConsumed,
      .limitBreakConsumed = previous.battle.limitBreakConsumed};
}

RunTally tallyStep(RunTally tally, const StepStart& start, const GameState& next,
                   const Action& action) {
  if (start.rollCarriedOut) {
    ++tally.rolls;
    if (busted(start, next.battle)) {
      ++tally.busts;
    }
  }
  if (battleStarted(start, next, action)) {
    ++tally.battles;
    if (next.enemy.isBoss) {
      tally.boss = bossIndex(next.enemy.id);
    }
  }
  return tally;
}

RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action) {
  return tallyStep(tally, stepStart(previous, action), next, action);
}

}  // namespace saikoro
