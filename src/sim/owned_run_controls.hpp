#pragma once

#include "core/engine.hpp"
#include "sim/controls.hpp"

namespace saikoro::sim {

// The simulator's own controls: the rules played on a run whose states only
// this object holds. Nothing listens, nothing is heard and no history is
// kept, so no one can still be reading the state before the current one:
// the rules change the one state in place.
class OwnedRunControls final : public Controls {
 public:
  explicit OwnedRunControls(GameEngine engine);

  const GameState& state() const override { return m_state; }
  const GameEngine& engine() const override { return m_engine; }
  bool startWith(SkillType skill) override;
  bool perform(const Action& action) override;

 private:
  GameEngine m_engine;
  GameState m_state;
};

}  // namespace saikoro::sim
