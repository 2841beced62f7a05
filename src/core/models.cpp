/*
 * Holds the out-of-line parts of the records: fresh battle flags, and dice faces worked out from
 * base and boost on request.
 */
#include "models.hpp"

#include <utility>

namespace saikoro {

BattleFlags BattleFlags::initial(bool safetyNetActive, Effects effects,
                                 std::optional<int> foresightNext) {
  BattleFlags flags;
  flags.safetyNetActive = safetyNetActive;
  flags.effects = std::move(effects);
  flags.foresightNext = foresightNext;
  return flags;
}

std::vector<int> DiceState::getEffectiveFaces() const {
  std::vector<int> faces;
  faces.reserve(baseFaces.size());
  for (std::size_t i = 0; i < baseFaces.size(); ++i) {
    faces.push_back(effectiveFace(i));
  }
  return faces;
}

// A position without a boost adds 0: base 4 stays 4, and a boost of 2 makes it 6.
int DiceState::effectiveFace(std::size_t position) const {
  return baseFaces[position] + boosts.valueOr(static_cast<int>(position), 0);
}

}  // namespace saikoro
