#include <gtest/gtest.h>

#include <memory>

#include "app/game_notifier.hpp"
#include "app/record/end_check.hpp"
#include "core/game_data.hpp"
#include "core/skill_candidates.hpp"
#include "sim/controls.hpp"
#include "sim/player_rng.hpp"
#include "sim/policy.hpp"
#include "sim/run_player.hpp"
#include "sim/seeds.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

struct SeededRun {
  const char* policy;
  int preset;
  EndCheck end;
  int actions;
};

// Whole runs of seed 12345 as the game played them before its draws became
// its own arithmetic: a seed keeps giving the same run, line for line.
constexpr std::uint64_t kSeed = 12345;

const SeededRun kRuns[] = {
    {"cautious", 0,
     EndCheck{6, 0, 0, 30, 18, ViewState::runEnd, RunOutcome::lose, 168, 0xe5a759d8c63cc1f0}, 100},
    {"cautious", 3,
     EndCheck{3, 0, 0, 40, 16, ViewState::runEnd, RunOutcome::lose, 89, 0x7e9928303df8cc82}, 28},
    {"random", 0,
     EndCheck{3, 0, 0, 40, 12, ViewState::runEnd, RunOutcome::lose, 86, 0x1bf2d5a8e2763d54}, 38},
    {"random", 3,
     EndCheck{3, 0, 0, 35, 13, ViewState::runEnd, RunOutcome::lose, 88, 0xb793923ccd511c58}, 31},
};

TEST(SeededRun, EndsInTheStateAndLogRecordedForItsSeed) {
  for (const SeededRun& expected : kRuns) {
    const std::unique_ptr<Policy> policy = makePolicy(expected.policy);
    GameNotifier game(
        std::make_unique<GameEngine>(std::make_unique<DefaultRng>(kSeed),
                                     dicePresets[static_cast<std::size_t>(expected.preset)]),
        nullptr);
    NotifierControls controls(game);
    PlayerRng player(playerSeed(kSeed));
    TurnOddsStore odds;
    const SkillType start = policy->pickStartingSkill(offeredStartingSkills(player), player);
    const RunRecord record = playRun(controls, *policy, player, odds, start);
    EXPECT_EQ(endCheckOf(game.state(), 0), expected.end)
        << expected.policy << " on preset " << expected.preset << ": "
        << endCheckMismatch(expected.end, endCheckOf(game.state(), 0)).value_or("");
    EXPECT_EQ(record.actions, expected.actions)
        << expected.policy << " on preset " << expected.preset;
  }
}

}  // namespace
}  // namespace saikoro::sim
