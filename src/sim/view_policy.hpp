#pragma once

#include "sim/policy.hpp"

namespace saikoro::sim {

// A policy that decides by the view on screen, one play for each but the
// events, where every such policy takes the safe gains.
class ViewPolicy : public Policy {
 public:
  Action decide(const GameState& state, const GameEngine& engine, Rng& rng,
                TurnOddsStore& odds) const final;

 protected:
  virtual Action battle(const GameState& state, const GameEngine& engine,
                        TurnOddsStore& odds) const = 0;
  virtual Action reward(const GameState& state, const GameEngine& engine) const = 0;
  virtual Action shop(const GameState& state) const = 0;
  virtual Action bossPrep(const GameState& state) const = 0;
};

}  // namespace saikoro::sim
