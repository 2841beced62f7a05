#pragma once

#include "core/engine.hpp"
#include "core/models.hpp"

// What a careful player reads off the battle screen before pressing a
// button: how likely the next ROLL is to bust, and what a STOP would deal.
namespace saikoro::sim {

// The chance that the next ROLL shows a 1, before skills and items: certain
// or impossible when the face is already known (a foresight face, the fixed
// 1, 2, 3 order of the disrupting boss or of the meta boss's trigger),
// otherwise the share of 1s among the faces the roll draws from
// (GameEngine::facesForRoll, with the 1s that timed effects add).
double chanceOfOne(const GameState& state, const GameEngine& engine);

// The chance that the next ROLL busts: the chance of a 1, or 0 while an
// armed safety net or limit break, an unused life insurance or an active
// little extra would catch it.
double bustChance(const GameState& state, const GameEngine& engine);

// The damage a STOP would deal now: the bank with the doubler, focus and
// last stand, and the defensive boss's halved first hit and ignored small
// hits. The evading boss's dodge cannot be foreseen and is left out.
int stopDamage(const GameState& state);

// A STOP now would bring the enemy down (unless the evading boss dodges).
bool stopDefeatsEnemy(const GameState& state);

}  // namespace saikoro::sim
