#pragma once

#include <memory>
#include <ostream>

#include "core/engine.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"
#include "core/rng.hpp"
#include "sim/action.hpp"

namespace saikoro::sim {

// Failure messages name the action.
inline void PrintTo(const Action& action, std::ostream* out) {
  *out << toString(action);
}

// An engine that must not draw: the policies and the outlook only look.
inline GameEngine lookingEngine(int preset = 0) {
  return GameEngine(std::make_unique<ScriptedRng>(),
                    dicePresets.at(static_cast<std::size_t>(preset)));
}

inline GameState freshRun(int preset = 0) {
  return initialState(dicePresets.at(static_cast<std::size_t>(preset)));
}

inline EnemyState boss(int index) {
  const EnemyTemplate& b = bosses.at(static_cast<std::size_t>(index));
  return EnemyState{b.id, b.name, b.hp, b.hp, b.attack, true, false, b.ability};
}

inline EnemyState midBoss(int index) {
  const EnemyTemplate& m = midBosses.at(static_cast<std::size_t>(index));
  return EnemyState{m.id, m.name, m.hp, m.hp, m.attack, false, true, std::nullopt};
}

inline GameState withFlags(const GameState& s, const BattleFlagsChanges& changes) {
  return s.copyWith({.battle = s.battle.copyWith(changes)});
}

inline GameState withEffect(const GameState& s, EventEffectType effect, int turns) {
  return withFlags(s, {.effects = s.battle.effects.set(effect, turns)});
}

}  // namespace saikoro::sim
