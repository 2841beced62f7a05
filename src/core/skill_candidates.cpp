#include "skill_candidates.hpp"

#include "splitmix64.hpp"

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

std::array<SkillType, 2> offeredStartingSkills(Rng& rng) {
  const int count = static_cast<int>(skills.size());
  const int first = rng.nextInt(count);
  int second = rng.nextInt(count - 1);
  if (second >= first) {
    ++second;
  }
  return {skills[static_cast<std::size_t>(first)].type,
          skills[static_cast<std::size_t>(second)].type};
}

std::array<SkillType, 2> startingSkillOffer(std::uint64_t runSeed) {
  // "skilloff": the offer's stream, apart from any other derived from a seed.
  constexpr std::uint64_t kOfferStream = 0x736b696c6c6f6666;
  DefaultRng rng(splitmix64(runSeed ^ kOfferStream));
  return offeredStartingSkills(rng);
}

}  // namespace saikoro
