#pragma once

#include "core/action.hpp"
#include "core/engine.hpp"
#include "core/models.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {

// The expert's move in a battle (see ExpertPolicy), weighing the turn's
// odds from the player's `odds`.
Action expertBattleAction(const GameState& state, const GameEngine& engine, TurnOddsStore& odds);

}  // namespace saikoro::sim
