#include "core/run_tally.hpp"

#include <variant>

#include "core/offers.hpp"

namespace saikoro {
namespace {

// Only the actions the tally counts are asked about: the others need no
// refusal check.
bool counted(const Action& action) {
  return std::holds_alternative<Roll>(action) || std::holds_alternative<Stop>(action) ||
         std::holds_alternative<Buy>(action) || std::holds_alternative<UseItem>(action);
}

}  // namespace

RunTally tallyStep(RunTally tally, const GameState& previous, const GameState& next,
                   const Action& action, const Balance& balance) {
  const bool taken = counted(action) && !refusalOf(previous, action);
  tallyStep(tally, stepStart(previous, action, balance), next, action, taken);
  return tally;
}

}  // namespace saikoro
