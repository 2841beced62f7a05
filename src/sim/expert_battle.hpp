#pragma once

#include "core/action.hpp"
#include "core/engine.hpp"
#include "core/models.hpp"

namespace saikoro::sim {

// The expert's move in a battle (see ExpertPolicy).
Action expertBattleAction(const GameState& state, const GameEngine& engine);

}  // namespace saikoro::sim
