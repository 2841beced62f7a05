#include "player_condition.hpp"

#include <algorithm>
#include <cstdint>

#include "queries.hpp"

namespace saikoro {

int loweredHp(int hp, int amount, int maxHp) {
  const std::int64_t lowered = std::int64_t{hp} - amount;
  // The upper bound is raised to at least 0 because std::clamp needs its bounds in order.
  return static_cast<int>(std::clamp<std::int64_t>(lowered, 0, std::max(maxHp, 0)));
}

GameState playerDown(const GameState& state, const LogEntry& defeat) {
  if (state.inventory.valueOr(ItemType::rerollToken, 0) < 1) {
    return state.copyWith({.view = ViewState::runEnd,
                           .outcome = RunOutcome::lose,
                           .log = state.log.appended(defeat)});
  }
  return state.copyWith({.usedItemThisTurn = false,
                         .pendingDeath = true,
                         .log = state.log.appended<LogMessage::awaitingRescue>()});
}

}  // namespace saikoro
