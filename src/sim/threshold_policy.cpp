#include "sim/threshold_policy.hpp"

#include <fmt/format.h>

#include "core/queries.hpp"

namespace saikoro::sim {

std::string ThresholdPolicy::name() const {
  return fmt::format("threshold:{}", m_threshold);
}

// The bank's own rule first: once it holds, whether the STOP would also
// kill changes nothing.
bool ThresholdPolicy::stopNow(const GameState& state, const GameEngine& engine) const {
  const bool bankedEnough = state.battle.accumulatedDamage >= m_threshold &&
                            bustChance(state, engine.preset(), engine.balance()) > 0.0;
  return bankedEnough || stopDefeatsEnemy(state, engine.balance());
}

}  // namespace saikoro::sim
