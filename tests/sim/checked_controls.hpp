#pragma once

#include <gtest/gtest.h>

#include <array>
#include <variant>

#include "core/offers.hpp"
#include "sim/controls.hpp"

namespace saikoro::sim {

// Counts of the actions taken, by Action alternative.
using KindCounts = std::array<int, std::variant_size_v<Action>>;

// The real controller behind a check of every action: an action the
// current view does not offer fails the test. It counts the actions of each
// kind.
class CheckedControls final : public Controls {
 public:
  explicit CheckedControls(GameNotifier& game) : m_inner(game) {}

  const GameState& state() const override { return m_inner.state(); }
  const GameEngine& engine() const override { return m_inner.engine(); }
  bool startWith(SkillType skill) override { return m_inner.startWith(skill); }
  bool perform(const Action& action) override {
    EXPECT_EQ(withheldReason(state(), action), std::nullopt)
        << toString(action) << " is not offered in view " << saikoro::toString(state().view)
        << " on floor " << state().floor;
    ++actions;
    ++kinds[action.index()];
    return m_inner.perform(action);
  }

  int actions = 0;
  KindCounts kinds{};

 private:
  NotifierControls m_inner;
};

}  // namespace saikoro::sim
