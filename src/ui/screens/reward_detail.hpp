#pragma once

#include <QString>

#include "core/models.hpp"

namespace saikoro {

class TextLanguage;
struct DicePreset;

// The second line of a reward choice: what it does from the current state.
// A skill: its description; the die's adjustment: what it raises and how
// far; the evolution: the faces it adds and its cost in maximum hit points;
// the heal: the hit points before and after. Empty for declining. A
// skill's description is told in `language`.
QString rewardDetail(const GameState& state, const DicePreset& preset, const RewardChoice& choice,
                     const TextLanguage& language);

}  // namespace saikoro
