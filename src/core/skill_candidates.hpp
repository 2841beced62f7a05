#pragma once

#include <array>
#include <cstdint>

#include "game_data.hpp"
#include "inline_list.hpp"
#include "models.hpp"
#include "rng.hpp"

namespace saikoro {

using SkillCandidates = InlineList<SkillType, skills.size()>;

// The skills the player does not own yet, in skill table order: what a
// mid-boss reward and the shop's skill offers draw from.
SkillCandidates skillsNotOwned(const GameState& state);

// The two starting skills the skill selection offers, drawn from `rng`: two
// different skills, every ordered pair equally likely.
std::array<SkillType, 2> offeredStartingSkills(Rng& rng);

// The starting skills offered for the run seeded with `runSeed`. They come
// from a stream of their own derived from the seed, never from the run's
// random source, so the rules draw as they would without the offer and the
// same seed offers the same skills on every machine.
std::array<SkillType, 2> startingSkillOffer(std::uint64_t runSeed);

}  // namespace saikoro
