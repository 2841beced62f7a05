#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/action.hpp"
#include "core/engine.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {

// A way of playing a run. A policy holds no run state: it decides from the
// state on screen (and, where it gambles, from the player's own random
// source; where it weighs a turn's odds, from the player's own store of
// them), so one policy serves every run and every thread at once.
class Policy {
 public:
  virtual ~Policy() = default;

  // The name as given on the command line, e.g. "threshold:15".
  virtual std::string name() const = 0;

  // The starting skill, one of the two the skill selection screen offers.
  virtual SkillType pickStartingSkill(const std::array<SkillType, 2>& offer, Rng& rng) const = 0;

  // The next action; always one that the current view offers
  // (offeredActions of the core). Never called after the run's end.
  virtual Action decide(const GameState& state, const GameEngine& engine, Rng& rng,
                        TurnOddsStore& odds) const = 0;
};

// The policy named `text`: "threshold:K" (K a whole number of at least 1),
// "cautious" or "cautious:P" (P a chance between 0 and 1), "expert", or
// "random".
// Null for anything else.
std::unique_ptr<Policy> makePolicy(std::string_view text);

}  // namespace saikoro::sim
