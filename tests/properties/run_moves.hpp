#pragma once

#include <vector>

#include "core/action.hpp"
#include "core/models.hpp"

namespace saikoro::explore {

// Moves that differ only in their argument, and how often the group is
// picked relative to the others.
struct MoveGroup {
  int weight = 1;
  std::vector<Action> variants;
};

// The actions the screens offer in this state (offeredActions) and a change
// of the equipped skills between battles, grouped by kind: empty once the
// run has ended.
std::vector<MoveGroup> offeredMoves(const GameState& state);

// Actions the screens withhold (withheldReason) or the rules refuse
// (refusalOf) in this state: actions outside their view, positions outside a
// list, too little gold, a second item in a turn, a ROLL or STOP while down,
// an effect's description that is not running, an empty skill list, a
// change of skills in a battle or beyond the slots. Never empty.
std::vector<MoveGroup> refusedMoves(const GameState& state);

// The variant of `groups` that `pick` selects: the group by weight, then the
// variant. `groups` must not be empty.
const Action& pickMove(const std::vector<MoveGroup>& groups, unsigned long long pick);

}  // namespace saikoro::explore
