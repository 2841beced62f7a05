#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "checked_controls.hpp"
#include "core/game_data.hpp"
#include "core/skill_candidates.hpp"
#include "sim/player_rng.hpp"
#include "sim/policy.hpp"
#include "sim/run_player.hpp"
#include "sim/seeds.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

// Plays one whole run through the checking controller and checks that it
// ended as won or lost; adds the actions it took to `kinds`.
void playChecked(const Policy& policy, int preset, std::uint64_t seed,
                 std::optional<SkillType> skill, KindCounts& kinds) {
  GameNotifier game(std::make_unique<GameEngine>(std::make_unique<DefaultRng>(seed),
                                                 dicePresets[static_cast<std::size_t>(preset)]),
                    nullptr);
  CheckedControls controls(game);
  PlayerRng player(playerSeed(seed));
  TurnOddsStore odds;
  const SkillType start =
      skill ? *skill : policy.pickStartingSkill(offeredStartingSkills(player), player);
  const RunRecord record = playRun(controls, policy, player, odds, start);

  const GameState& end = game.state();
  EXPECT_EQ(end.view, ViewState::runEnd);
  ASSERT_TRUE(end.outcome.has_value()) << "preset " << preset << " seed " << seed;
  EXPECT_EQ(record.won, *end.outcome == RunOutcome::win);
  EXPECT_EQ(record.actions, controls.actions);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    kinds[k] += controls.kinds[k];
  }
}

int used(const KindCounts& kinds, const Action& kind) {
  return kinds[kind.index()];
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
  for (const Action& kind :
       std::initializer_list<Action>{Roll{}, Stop{}, UseItem{}, SelectReward{}, Buy{}, LeaveShop{},
                                     PickEvent{}, BossHeal{}}) {
    EXPECT_GT(used(kinds, kind), 0) << actionName(kind);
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
  // Every button but "next", which only a reward view without choices
  // shows, and the effect descriptions, which the random player leaves
  // alone; the starting skill is no button of the run.
  for (const Action& kind : std::initializer_list<Action>{
           Roll{}, Stop{}, AcceptDeath{}, LeaveShop{}, Buy{}, RerollShop{}, SelectReward{},
           PickEvent{}, BossShop{}, BossHeal{}, ActivateLittleExtra{}, UseItem{}}) {
    EXPECT_GT(used(kinds, kind), 0) << actionName(kind);
  }
}

// Presses a button that does nothing, for ever.
class StuckPolicy final : public Policy {
 public:
  std::string name() const override { return "stuck"; }
  SkillType pickStartingSkill(const std::array<SkillType, 2>& offer, Rng&) const override {
    return offer[0];
  }
  Action decide(const GameState&, const GameEngine&, Rng&, TurnOddsStore&) const override {
    return AcceptDeath{};
  }
};

TEST(WholeRunBoundTest, ARunThatDoesNotEndIsStoppedAtTheBound) {
  GameNotifier game(std::make_unique<GameEngine>(std::make_unique<DefaultRng>(1), dicePresets[0]),
                    nullptr);
  NotifierControls controls(game);
  DefaultRng player(2);
  TurnOddsStore odds;
  EXPECT_THROW(playRun(controls, StuckPolicy(), player, odds, SkillType::safety, 50), RunDidNotEnd);
  EXPECT_EQ(game.state().view, ViewState::battle);
}

}  // namespace
}  // namespace saikoro::sim
