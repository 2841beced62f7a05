#include "app/action_effects.hpp"

namespace saikoro {
namespace {

std::optional<std::string_view> actionSoundOf(const std::optional<Action>& cause) {
  if (!cause) {
    return std::nullopt;
  }
  if (std::holds_alternative<Roll>(*cause)) {
    return "roll";
  }
  if (std::holds_alternative<Stop>(*cause)) {
    return "stop";
  }
  return std::nullopt;
}

// A run that ends is heard by its verdict, the last sound; a STOP that
// lands and leaves the run going, as a hit.
std::optional<std::string_view> resultSoundOf(const GameState& previous, const GameState& next,
                                              const std::optional<Action>& cause) {
  if (next.outcome && next.outcome != previous.outcome) {
    return *next.outcome == RunOutcome::win ? "win" : "lose";
  }
  const bool stop = cause && std::holds_alternative<Stop>(*cause);
  if (stop && next.enemy.hp < previous.enemy.hp && !next.outcome) {
    return "hit";
  }
  return std::nullopt;
}

}  // namespace

ActionEffects effectsOf(const GameState& previous, const GameState& next,
                        const std::optional<Action>& cause) {
  return ActionEffects{.actionSound = actionSoundOf(cause),
                       .music = next.view,
                       .resultSound = resultSoundOf(previous, next, cause)};
}

}  // namespace saikoro
