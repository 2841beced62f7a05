#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "checked_controls.hpp"
#include "core/game_data.hpp"
#include "sim/player_rng.hpp"
#include "sim/policy.hpp"
#include "sim/run_player.hpp"
#include "sim/seeds.hpp"

namespace saikoro::sim {
namespace {

using Kind = Action::Kind;
using KindCounts = std::array<int, 13>;

// Plays one whole run through the checking controller and checks that it
// ended as won or lost; adds the actions it took to `kinds`.
void playChecked(const Policy& policy, int preset, std::uint64_t seed,
                 std::optional<SkillType> skill, KindCounts& kinds) {
  GameNotifier game(std::make_unique<GameEngine>(std::make_unique<DefaultRng>(seed),
                                                 dicePresets[static_cast<std::size_t>(preset)]),
                    nullptr);
  CheckedControls controls(game);
  PlayerRng player(playerSeed(seed));
  const SkillType start =
      skill ? *skill : policy.pickStartingSkill(offeredStartingSkills(player), player);
  const RunRecord record = playRun(controls, policy, player, start);

  const GameState& end = game.state();
  EXPECT_EQ(end.view, ViewState::runEnd);
  ASSERT_TRUE(end.outcome.has_value()) << "preset " << preset << " seed " << seed;
  EXPECT_EQ(record.won, *end.outcome == RunOutcome::win);
  EXPECT_EQ(record.actions, controls.actions);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    kinds[k] += controls.kinds[k];
  }
}

int used(const KindCounts& kinds, Kind kind) {
  return kinds[static_cast<std::size_t>(kind)];
}

class WholeRunTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeRunTest, PlaysOnlyOfferedActionsAndEveryRunEnds) {
  const std::unique_ptr<Policy> policy = makePolicy(GetParam());
  KindCounts kinds{};
  for (int preset = 0; preset < static_cast<int>(dicePresets.size()); ++preset) {
    for (std::uint64_t run = 0; run < 60; ++run) {
      playChecked(*policy, preset, runSeed(2024, preset, run), std::nullopt, kinds);
    }
  }
  // The runs went through every part of the game, so the check saw it all.
  for (Kind kind : {Kind::roll, Kind::stop, Kind::useItem, Kind::selectReward, Kind::buy,
                    Kind::leaveShop, Kind::pickEvent, Kind::bossHeal}) {
    EXPECT_GT(used(kinds, kind), 0) << toString(Action::of(kind));
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, WholeRunTest,
                         ::testing::Values("threshold:15", "threshold:4", "cautious",
                                           "cautious:0.5", "random"));

TEST(WholeRunCoverageTest, TheRandomPlayerPressesEveryKindOfButton) {
  const std::unique_ptr<Policy> policy = makePolicy("random");
  KindCounts kinds{};
  for (std::uint64_t run = 0; run < 400; ++run) {
    playChecked(*policy, 4, runSeed(99, 4, run), SkillType::littleExtra, kinds);
  }
  // Every button but "next", which only a reward view without choices shows.
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (static_cast<Kind>(k) != Kind::nextFromReward) {
      EXPECT_GT(kinds[k], 0) << toString(Action::of(static_cast<Kind>(k)));
    }
  }
}

// Presses a button that does nothing, for ever.
class StuckPolicy final : public Policy {
 public:
  std::string name() const override { return "stuck"; }
  SkillType pickStartingSkill(const std::array<SkillType, 2>& offer, Rng&) const override {
    return offer[0];
  }
  Action decide(const GameState&, const GameEngine&, Rng&) const override {
    return Action::of(Kind::acceptDeath);
  }
};

TEST(WholeRunBoundTest, ARunThatDoesNotEndIsStoppedAtTheBound) {
  GameNotifier game(std::make_unique<GameEngine>(std::make_unique<DefaultRng>(1), dicePresets[0]),
                    nullptr);
  NotifierControls controls(game);
  DefaultRng player(2);
  EXPECT_THROW(playRun(controls, StuckPolicy(), player, SkillType::safety, 50), RunDidNotEnd);
  EXPECT_EQ(game.state().view, ViewState::battle);
}

}  // namespace
}  // namespace saikoro::sim
