#include "app/run_counts.hpp"

namespace saikoro {

void RunCounts::count(const GameState& previous, const GameState& next, const Action& cause,
                      const Balance& balance) {
  tally = tallyStep(tally, previous, next, cause, balance);
  found = discoveriesStep(found, previous, next, cause);
}

}  // namespace saikoro
