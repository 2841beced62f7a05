/*
 * Walks the skill table and keeps each skill whose type the state's owned set lacks; empty once
 * all are owned.
 */
#include "skill_candidates.hpp"

#include "game_data.hpp"

namespace saikoro {

std::vector<SkillType> skillsNotOwned(const GameState& state) {
  std::vector<SkillType> candidates;
  candidates.reserve(skills.size());
  for (const Skill& skill : skills) {
    if (!state.ownedSkills.contains(skill.type)) {
      candidates.push_back(skill.type);
    }
  }
  return candidates;
}

}  // namespace saikoro
