#include "sim/random_policy.hpp"

#include <stdexcept>
#include <vector>

#include "core/offers.hpp"

namespace saikoro::sim {

SkillType RandomPolicy::pickStartingSkill(const std::array<SkillType, 2>& offer, Rng& rng) const {
  return offer[static_cast<std::size_t>(rng.nextInt(static_cast<int>(offer.size())))];
}

Action RandomPolicy::decide(const GameState& state, const GameEngine& /*engine*/, Rng& rng,
                            TurnOddsStore& /*odds*/) const {
  // Reading an effect's description changes nothing of the run: not a move.
  std::vector<Action> offered = offeredActions(state);
  std::erase_if(offered, [](const Action& action) {
    return std::holds_alternative<ShowEffectDescription>(action);
  });
  if (offered.empty()) {
    throw std::logic_error("no action is offered after the run's end");
  }
  return offered[static_cast<std::size_t>(rng.nextInt(static_cast<int>(offered.size())))];
}

}  // namespace saikoro::sim
