#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "core/engine.hpp"
#include "sim/controls.hpp"

namespace saikoro::sim {

// The simulator's own controls: the rules played on a run whose states only
// this object holds. Nothing listens, nothing is heard and no history is
// kept, so no one can still be reading the state before the current one:
// each next state is made in its place instead of being moved there.
class OwnedRunControls final : public Controls {
 public:
  explicit OwnedRunControls(GameEngine engine);

  const GameState& state() const override { return *m_states[m_current]; }
  const GameEngine& engine() const override { return m_engine; }
  bool startWith(SkillType skill) override;
  bool perform(const Action& action) override;

 private:
  GameEngine m_engine;
  // The current state and the one before it, whose place the next takes.
  std::array<std::optional<GameState>, 2> m_states;
  std::size_t m_current = 0;
};

}  // namespace saikoro::sim
