#pragma once

#include "game_data.hpp"
#include "inline_list.hpp"
#include "models.hpp"

namespace saikoro {

using SkillCandidates = InlineList<SkillType, skills.size()>;

// The skills the player does not own yet, in skill table order: what a
// mid-boss reward and the shop's skill offers draw from.
SkillCandidates skillsNotOwned(const GameState& state);

}  // namespace saikoro
