#include "sim/random_policy.hpp"

#include <stdexcept>
#include <vector>

namespace saikoro::sim {

SkillType RandomPolicy::pickStartingSkill(const std::array<SkillType, 2>& offer, Rng& rng) const {
  return offer[static_cast<std::size_t>(rng.nextInt(static_cast<int>(offer.size())))];
}

Action RandomPolicy::decide(const GameState& state, const GameEngine& /*engine*/, Rng& rng) const {
  const std::vector<Action> offered = offeredActions(state);
  if (offered.empty()) {
    throw std::logic_error("no action is offered after the run's end");
  }
  return offered[static_cast<std::size_t>(rng.nextInt(static_cast<int>(offered.size())))];
}

}  // namespace saikoro::sim
