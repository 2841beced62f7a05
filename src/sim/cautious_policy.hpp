#pragma once

#include "sim/deliberate_policy.hpp"

namespace saikoro::sim {

// "cautious:P": STOP as soon as the bank would bring the enemy down, or
// when the chance that the next ROLL busts (bustChance: the share of 1s
// among the faces the roll draws from, a foreseen or fixed face, and the
// protections that catch a 1) is above P. Otherwise the deliberate
// player's habits. P is 0.2 by default: a plain six-faced die with one 1
// rolls on, while a warped die or one with two 1s stops after each roll.
class CautiousPolicy final : public DeliberatePolicy {
 public:
  static constexpr double kDefaultLevel = 0.2;

  explicit CautiousPolicy(double level = kDefaultLevel) : m_level(level) {}

  std::string name() const override;

 protected:
  bool stopNow(const GameState& state, const GameEngine& engine) const override;

 private:
  double m_level;
};

}  // namespace saikoro::sim
