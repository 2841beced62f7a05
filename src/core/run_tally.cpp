/*
 * Counts one step of a run from the states on either side of it; the roll check and the battle
 * check are independent.
 */
#include "core/run_tally.hpp"

#include <variant>

#include "core/offers.hpp"
#include "core/queries.hpp"

namespace saikoro {
namespace {

bool battleStarted(const GameState& previous, const GameState& next, const Action& action) {
  if (next.view != ViewState::battle) {
    return false;
  }
  return previous.view != ViewState::battle || std::holds_alternative<SetInitialSkills>(action);
}

// A rolled 1 that no safety net or limit break caught: the turn ended.
bool busted(const BattleFlags& before, const BattleFlags& after) {
  // Only a flag that turned true during this roll counts; one spent earlier cannot have caught
  // this 1.
  const bool caught = (after.safetyNetConsumed && !before.safetyNetConsumed) ||
                      (after.limitBreakConsumed && !before.limitBreakConsumed);
  // lastRoll holds the face after replacements and bonuses, so a 1 raised to 2 is no bust.
  return after.lastRoll == 1 && !caught;
}

}  // namespace

RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action) {
  if (std::holds_alternative<Roll>(action) && !refusalOf(previous, action)) {
    ++tally.rolls;
    if (busted(previous.battle, next.battle)) {
      ++tally.busts;
    }
  }
  if (battleStarted(previous, next, action)) {
    ++tally.battles;
    if (next.enemy.isBoss) {
      tally.boss = bossIndex(next.enemy.id);
    }
  }
  return tally;
}

}  // namespace saikoro
