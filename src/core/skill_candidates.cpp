#include "skill_candidates.hpp"

namespace saikoro {

SkillCandidates skillsNotOwned(const GameState& state) {
  SkillCandidates candidates;
  for (const Skill& skill : skills) {
    if (!state.ownedSkills.contains(skill.type)) {
      candidates = candidates.pushed(skill.type);
    }
  }
  return candidates;
}

}  // namespace saikoro
