#pragma once

#include <optional>

#include "core/action.hpp"
#include "core/models.hpp"

namespace saikoro {

// What a run has come to so far, counted from its states (never from the
// log's text): the simulator's reports and the run history both read it.
struct RunTally {
  int battles = 0;          // battles started, the first one included
  std::optional<int> boss;  // position in the boss table of the boss met
  int rolls = 0;            // rolls carried out (a refused ROLL is none)
  int busts = 0;            // rolls of a 1 that no item caught: the turn ended

  bool operator==(const RunTally&) const = default;
};

// What the tally reads of the state a step starts from, taken before the
// action replaces that state: a player who counts as he plays keeps this
// instead of a copy of the whole state.
struct StepStart {
  ViewState view = ViewState::battle;
  bool rollCarriedOut = false;  // the action is a ROLL the rules accept
  bool safetyNetConsumed = false;
  bool limitBreakConsumed = false;
};

StepStart stepStart(const GameState& previous, const Action& action);

// `tally` after one step of the run: `action` took the run from `previous`
// (or the step's start, taken from it) to `next`. The starting skills' step
// counts the run's first battle, which is already under way when the run
// begins.
RunTally tallyStep(RunTally tally, const StepStart& start, const GameState& next,
                   const Action& action);
RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action);

}  // namespace saikoro
