#include "sim/view_policy.hpp"

#include <stdexcept>

#include "sim/play_basics.hpp"

namespace saikoro::sim {

Action ViewPolicy::decide(const GameState& s, const GameEngine& engine, Rng& /*rng*/,
                          TurnOddsStore& odds) const {
  switch (s.view) {
    case ViewState::battle:
      return battle(s, engine, odds);
    case ViewState::reward:
      return reward(s, engine);
    case ViewState::shop:
      return shop(s);
    case ViewState::event:
      return safeEventChoice(s);
    case ViewState::bossPrep:
      return bossPrep(s);
    case ViewState::runEnd:
      break;
  }
  throw std::logic_error("no action is offered after the run's end");
}

}  // namespace saikoro::sim
