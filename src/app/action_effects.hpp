#pragma once

#include <optional>
#include <string_view>

#include "core/action.hpp"
#include "core/models.hpp"

namespace saikoro {

// What a published state causes besides itself, in the order it is heard:
// the action's own sound, the music of the view it leads to, then the sound
// of what came of it.
struct ActionEffects {
  std::optional<std::string_view> actionSound;  // "roll", "stop"
  ViewState music = ViewState::battle;
  std::optional<std::string_view> resultSound;  // "hit", "win", "lose"

  bool operator==(const ActionEffects&) const = default;
};

// The effects of the step from `previous` to `next`, caused by `cause` (an
// action the rules took) or, when absent, by a tool or a test setting up a
// state: that state's music and verdict sound, but no action's sound. A
// refused action causes nothing and is never asked about.
ActionEffects effectsOf(const GameState& previous, const GameState& next,
                        const std::optional<Action>& cause);

}  // namespace saikoro
