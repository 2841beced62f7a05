#pragma once

#include <vector>

#include "models.hpp"

namespace saikoro {

// The skills the player does not own yet, in skill table order: what a
// mid-boss reward and the shop's skill offers draw from.
std::vector<SkillType> skillsNotOwned(const GameState& state);

}  // namespace saikoro
