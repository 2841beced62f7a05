#pragma once

#include "app/game_notifier.hpp"
#include "core/action.hpp"
#include "core/engine.hpp"
#include "core/models.hpp"

namespace saikoro::sim {

// What a simulated player sees and presses: the run's current state and the
// controller's actions. A test can wrap it to watch every action.
class Controls {
 public:
  virtual ~Controls() = default;

  virtual const GameState& state() const = 0;
  virtual const GameEngine& engine() const = 0;
  // The skill selection screen's start: the run gets its starting skill.
  // Both answer whether the rules took the action.
  virtual bool startWith(SkillType skill) = 0;
  virtual bool perform(const Action& action) = 0;
};

// The real controller.
class NotifierControls final : public Controls {
 public:
  explicit NotifierControls(GameNotifier& game) : m_game(game) {}

  const GameState& state() const override { return m_game.state(); }
  const GameEngine& engine() const override { return m_game.engine(); }
  bool startWith(SkillType skill) override;
  bool perform(const Action& action) override;

 private:
  GameNotifier& m_game;
};

}  // namespace saikoro::sim
