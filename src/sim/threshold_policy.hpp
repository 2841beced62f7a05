#pragma once

#include "sim/deliberate_policy.hpp"

namespace saikoro::sim {

// "threshold:K": STOP as soon as the bank would bring the enemy down, or
// once it has reached K while the next ROLL could still bust (with nothing
// to lose it goes on rolling). Otherwise the deliberate player's habits.
class ThresholdPolicy final : public DeliberatePolicy {
 public:
  explicit ThresholdPolicy(int threshold) : m_threshold(threshold) {}

  std::string name() const override;

 protected:
  bool stopNow(const GameState& state, const GameEngine& engine) const override;

 private:
  int m_threshold;
};

}  // namespace saikoro::sim
