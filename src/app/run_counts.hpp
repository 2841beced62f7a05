#pragma once

#include "core/action.hpp"
#include "core/discoveries.hpp"
#include "core/run_tally.hpp"

namespace saikoro {

struct Balance;
struct GameState;

// What the history counts of a run besides its last state: the run's tally
// and what it met, used and won with, counted action by action.
struct RunCounts {
  RunTally tally;
  Discoveries found;

  // Counts the step from `previous` to `next` that `cause` made.
  void count(const GameState& previous, const GameState& next, const Action& cause,
             const Balance& balance);
};

}  // namespace saikoro
