#pragma once

#include <optional>

#include "core/action.hpp"
#include "core/balance.hpp"
#include "core/models.hpp"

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

StepStart stepStart(const GameState& previous, const Action& action, const Balance& balance);

// A ROLL the rules took from the step's start busted: a 1 that no safety
// net or limit break caught, so the turn ended.
bool busted(const StepStart& start, const BattleFlags& after);

// Counts one step of the run into `tally`: `action` took the run from
// `previous` (or the step's start, taken from it) to `next`; `taken` tells
// whether the rules took it (a refused ROLL rolls nothing), as the
// controller answers it. The starting skills' step counts the run's first
// battle, which is already under way when the run begins. A STOP's damage
// is reckoned by the step start's `balance`, the run's own. The tally is
// changed where it stands: a player who counts every step keeps one tally
// instead of copying it in and out.
void tallyStep(RunTally& tally, const StepStart& start, const GameState& next, const Action& action,
               bool taken);
// `tally` with the step counted, asking the rules whether they took an
// action the tally counts.
RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action, const Balance& balance);

}  // namespace saikoro
