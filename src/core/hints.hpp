#pragma once

#include <optional>
#include <vector>

#include "core/action.hpp"
#include "core/balance.hpp"
#include "core/enums.hpp"
#include "core/models.hpp"

namespace saikoro {

// The situations a new player is told about, once each, the first time
// they come: the first battle (ROLL, STOP, the bank and a bust), a bust,
// the shop, an event, an item held in battle, the hit points at 0 waiting
// for an item or acceptance, and a boss.
SAIKORO_ENUM(Hint, battle, bust, shop, event, item, pendingDeath, boss);

// The situations that `next` shows, reached from `previous` by `cause`
// (absent for a state shown without an action: a screen's first) in a run
// played by `balance`, the most pressing first.
std::vector<Hint> hintsFor(const GameState& previous, const GameState& next,
                           const std::optional<Action>& cause, const Balance& balance);

}  // namespace saikoro
