#pragma once

#include "sim/policy.hpp"

namespace saikoro::sim {

// "random": the baseline of a player who presses anything. Each action is
// drawn uniformly from those the current view offers (offeredActions), and
// the starting skill is either of the two on offer.
class RandomPolicy final : public Policy {
 public:
  std::string name() const override { return "random"; }
  SkillType pickStartingSkill(const std::array<SkillType, 2>& offer, Rng& rng) const override;
  Action decide(const GameState& state, const GameEngine& engine, Rng& rng,
                TurnOddsStore& odds) const override;
};

}  // namespace saikoro::sim
