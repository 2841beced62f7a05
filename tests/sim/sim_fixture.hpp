#pragma once

#include <memory>
#include <ostream>

#include "core/action.hpp"
#include "core/engine.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"
#include "core/queries.hpp"
#include "core/rng.hpp"

namespace saikoro::sim {

// Failure messages name the action.
inline void PrintTo(const Action& action, std::ostream* out) {
  *out << toString(action);
}

// An engine that must not draw: the policies and the outlook only look.
inline GameEngine lookingEngine(int preset = 0) {
  // The generator is given no scripted values.
  return GameEngine(std::make_unique<ScriptedRng>(),
                    dicePresets.at(static_cast<std::size_t>(preset)));
}

inline GameState freshRun(int preset = 0) {
  return initialState(dicePresets.at(static_cast<std::size_t>(preset)), builtInBalance());
}

inline EnemyState boss(int index) {
  return enemyFromTemplate(bosses.at(static_cast<std::size_t>(index)));
}

inline EnemyState midBoss(int index) {
  return enemyFromTemplate(midBosses.at(static_cast<std::size_t>(index)));
}

inline GameState withFlags(const GameState& s, const BattleFlagsChanges& changes) {
  return s.copyWith({.battle = s.battle.copyWith(changes)});
}

// Builds on the effects s already has, so several calls can be stacked.
inline GameState withEffect(const GameState& s, EventEffectType effect, int turns) {
  return withFlags(s, {.effects = s.battle.effects.set(effect, turns)});
}

}  // namespace saikoro::sim
