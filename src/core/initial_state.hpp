#pragma once

#include "balance.hpp"
#include "challenge.hpp"
#include "game_data.hpp"
#include "models.hpp"

namespace saikoro {

// The first state of a run with `preset`: floor 1 in battle against n1 of
// `balance`, 40 of 40 hit points, no gold, every item at 0, the two opening
// lines; a challenge level lowers the hit points and strengthens n1. Draws
// nothing.
GameState initialState(const DicePreset& preset, const Balance& balance,
                       const ChallengeRules& challenge = {});

}  // namespace saikoro
