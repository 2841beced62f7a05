#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/audio_sink.hpp"
#include "app/game_notifier.hpp"
#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "core/rng.hpp"

namespace saikoro {

// Records what the controller did, in order: every sound it requested
// ("sound roll"), the music it asked for ("music battle") and every state
// it published ("publish").
class EventRecorder : public AudioSink {
 public:
  void playSfx(std::string_view name) override { events.push_back("sound " + std::string(name)); }
  void syncBgmForView(ViewState view) override {
    events.push_back("music " + std::string(toString(view)));
  }
  std::vector<std::string> events;
};

// A controller whose run draws from a script (unused draws fail the test),
// with its sounds and publishes recorded.
class ControllerTest : public ::testing::Test {
 protected:
  explicit ControllerTest(int presetIndex = 0) {
    auto rng = std::make_unique<ScriptedRng>();
    m_rng = rng.get();
    game = std::make_unique<GameNotifier>(
        std::make_unique<GameEngine>(std::move(rng), dicePresets.at(presetIndex)), &recorder);
    game->subscribe([this](const GameState&, const GameState&, const std::optional<Action>&) {
      recorder.events.push_back("publish");
    });
  }

  void TearDown() override { EXPECT_EQ(m_rng->remaining(), 0u) << "scripted draws left unused"; }

  void draws(std::initializer_list<int> faces) {
    for (const int face : faces) {
      m_rng->pushInt(face);
    }
  }

  // Sets up a situation without running a rule; the recorder starts afresh.
  void setUp(const GameStateChanges& changes) {
    game->replaceStateForSetup(game->state().copyWith(changes));
    recorder.events.clear();
  }
  void setUpFlags(const BattleFlagsChanges& changes) {
    setUp({.battle = game->state().battle.copyWith(changes)});
  }
  void give(ItemType item, int count) {
    setUp({.inventory = game->state().inventory.set(item, count)});
  }

  const GameState& state() const { return game->state(); }
  std::string lastLine() const { return logLine(state().log.back(), sourceLanguage()); }

  EventRecorder recorder;
  std::unique_ptr<GameNotifier> game;

 private:
  ScriptedRng* m_rng = nullptr;
};

}  // namespace saikoro
