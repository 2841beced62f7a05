#include "sim/threshold_policy.hpp"

#include <fmt/format.h>

#include "core/queries.hpp"

namespace saikoro::sim {

std::string ThresholdPolicy::name() const {
  return fmt::format("threshold:{}", m_threshold);
}

bool ThresholdPolicy::stopNow(const GameState& state, const GameEngine& engine) const {
  if (stopDefeatsEnemy(state, engine.balance())) {
    return true;
  }
  return state.battle.accumulatedDamage >= m_threshold &&
         bustChance(state, engine.preset(), engine.balance()) > 0.0;
}

}  // namespace saikoro::sim
