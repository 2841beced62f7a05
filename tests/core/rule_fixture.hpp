#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/engine.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"
#include "core/log_text.hpp"
#include "core/rng.hpp"

namespace saikoro {

// A rule test: an engine whose draws come from a script. A draw of the wrong
// kind or from an empty script throws, and draws left unused fail the test,
// so every test also checks the number, order and kind of draws.
class RuleTest : public ::testing::Test {
 protected:
  explicit RuleTest(int presetIndex = 0) { usePreset(presetIndex); }

  void usePreset(int presetIndex) {
    auto rng = std::make_unique<ScriptedRng>();
    m_rng = rng.get();
    m_engine = std::make_unique<GameEngine>(std::move(rng), dicePresets.at(presetIndex));
  }

  void TearDown() override { EXPECT_EQ(m_rng->remaining(), 0u) << "scripted draws left unused"; }

  // Appends scripted draws: ints answer nextInt, doubles answer nextDouble.
  void draws(std::initializer_list<ScriptedRng::Draw> next) {
    for (const ScriptedRng::Draw& d : next) {
      if (std::holds_alternative<int>(d)) {
        m_rng->pushInt(std::get<int>(d));
      } else {
        m_rng->pushDouble(std::get<double>(d));
      }
    }
  }

  const GameEngine& engine() const { return *m_engine; }
  GameState freshRun() const { return initialState(m_engine->preset(), m_engine->balance()); }

 private:
  ScriptedRng* m_rng = nullptr;
  std::unique_ptr<GameEngine> m_engine;
};

}  // namespace saikoro
