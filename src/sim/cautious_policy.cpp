#include "sim/cautious_policy.hpp"

#include <fmt/format.h>

#include "core/queries.hpp"

namespace saikoro::sim {

std::string CautiousPolicy::name() const {
  return fmt::format("cautious:{}", m_level);
}

bool CautiousPolicy::stopNow(const GameState& state, const GameEngine& engine) const {
  return stopDefeatsEnemy(state, engine.balance()) ||
         bustChance(state, engine.preset(), engine.balance()) > m_level;
}

}  // namespace saikoro::sim
