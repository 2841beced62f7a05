#include "sim/owned_run_controls.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_notifier.hpp"
#include "core/action.hpp"
#include "core/game_data.hpp"
#include "core/skill_candidates.hpp"
#include "sim/player_rng.hpp"
#include "sim/policy.hpp"
#include "sim/run_player.hpp"
#include "sim/seeds.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

// The simulator's own controls and the game's controller side by side on
// the same seed: every action goes to both, and after each the two must
// have taken or refused it alike and be in the same state.
class TwinControls final : public Controls {
 public:
  TwinControls(OwnedRunControls& owned, GameNotifier& game) : m_owned(owned), m_game(game) {}

  const GameState& state() const override { return m_owned.state(); }
  const GameEngine& engine() const override { return m_owned.engine(); }
  bool startWith(SkillType skill) override {
    const bool taken = m_owned.startWith(skill);
    EXPECT_EQ(m_game.startWith(skill), taken) << "the start";
    check("the start");
    return taken;
  }
  bool perform(const Action& action) override {
    const bool taken = m_owned.perform(action);
    EXPECT_EQ(m_game.perform(action), taken) << toString(action);
    refusals += taken ? 0 : 1;
    check(toString(action));
    return taken;
  }

  int checked = 0;
  int refusals = 0;

 private:
  void check(const std::string& after) {
    ++checked;
    EXPECT_TRUE(m_owned.state() == m_game.state()) << "after " << after;
  }

  OwnedRunControls& m_owned;
  NotifierControls m_game;
};

GameEngine engineOf(std::uint64_t seed, const DicePreset& preset) {
  return GameEngine(std::make_unique<DefaultRng>(seed), preset);
}

TEST(OwnedRunControlsTest, PlaysEveryRunAsTheGamesControllerDoes) {
  int refusals = 0;
  for (const char* name : {"threshold:15", "expert", "random"}) {
    const std::unique_ptr<Policy> policy = makePolicy(name);
    for (int preset = 0; preset < static_cast<int>(dicePresets.size()); ++preset) {
      for (std::uint64_t run = 0; run < 15; ++run) {
        const std::uint64_t seed = runSeed(5, preset, run);
        const DicePreset& dice = dicePresets[static_cast<std::size_t>(preset)];
        OwnedRunControls owned(engineOf(seed, dice));
        GameNotifier game(std::make_unique<GameEngine>(std::make_unique<DefaultRng>(seed), dice),
                          nullptr);
        ASSERT_TRUE(owned.state() == game.state());
        TwinControls controls(owned, game);
        PlayerRng player(playerSeed(seed));
        TurnOddsStore odds;
        const SkillType start = policy->pickStartingSkill(offeredStartingSkills(player), player);
        const RunRecord record = playRun(controls, *policy, player, odds, start);
        EXPECT_EQ(controls.checked, record.actions + 1) << name << " preset " << preset;
        EXPECT_EQ(owned.state().view, ViewState::runEnd);
        refusals += controls.refusals;
      }
    }
  }
  // The random player presses refused buttons too: both answered them alike.
  EXPECT_GT(refusals, 0);
}

// A rule whose random source fails (a test's scripted draws run out) says
// so, and the run plays on from where the rule got.
TEST(OwnedRunControlsTest, ARuleThatThrowsSaysSoAndTheRunPlaysOn) {
  auto draws = std::make_unique<ScriptedRng>();
  ScriptedRng& scripted = *draws;
  OwnedRunControls controls(GameEngine(std::move(draws), dicePresets[0]));
  ASSERT_TRUE(controls.startWith(SkillType::safety));
  EXPECT_THROW(controls.perform(Roll{}), ScriptError);
  scripted.pushInt(2);
  EXPECT_TRUE(controls.perform(Roll{}));
  EXPECT_EQ(controls.state().battle.lastRoll, dicePresets[0].faces[2]);
  EXPECT_FALSE(controls.perform(LeaveShop{}));
}

}  // namespace
}  // namespace saikoro::sim
