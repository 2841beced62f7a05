// A challenge level is part of the run: chosen before it, refused while
// locked, kept in the record and told at the run's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/history/challenge_ladder.hpp"
#include "app/record/run_record.hpp"
#include "app/record/seeds.hpp"
#include "app/state_container.hpp"
#include "core/balance.hpp"
#include "core/queries.hpp"

namespace saikoro {
namespace {

TEST(ChallengeLevelOfARun, ALockedLevelIsRefusedAndNothingChanges) {
  StateContainer container;
  GameNotifier* run = &container.game();
  EXPECT_EQ(container.setSelectedChallengeLevel(3, 2),
            "挑戦レベル3は未解放：レベル2で勝利すると解放");
  EXPECT_EQ(container.selectedChallengeLevel(), 0);
  EXPECT_EQ(&container.game(), run);
}

TEST(ChallengeLevelOfARun, AnOpenLevelMakesTheNextRunAtIt) {
  StateContainer container;
  container.game();
  EXPECT_EQ(container.setSelectedChallengeLevel(2, 2), std::nullopt);
  EXPECT_FALSE(container.hasGame());
  const GameNotifier& game = container.game();
  EXPECT_EQ(game.engine().challengeLevel(), 2);
  EXPECT_EQ(game.state().enemy,
            enemyFromTemplate(game.engine().balance().normalEnemies[0], game.engine().challenge()));
  EXPECT_NE(game.state().enemy.hp, game.engine().balance().normalEnemies[0].hp);
}

TEST(ChallengeLevelOfARun, TheRecordKeepsTheLevelAndResumesAtIt) {
  StateContainer played;
  played.setSelectedPresetIndex(4);
  ASSERT_EQ(played.setSelectedChallengeLevel(5, 5), std::nullopt);
  const SkillType offered = played.randomSkills()[0];
  played.game().dispatch(SetInitialSkills{{offered}});
  played.game().dispatch(Roll{});
  const RunRecord record = *played.record();
  EXPECT_EQ(record.challengeLevel, 5);
  EXPECT_EQ(readRunRecord(writeRunRecord(record)), record);

  StateContainer resumed;
  resumed.resume(readRunRecord(writeRunRecord(record)));
  EXPECT_EQ(resumed.selectedChallengeLevel(), 5);
  EXPECT_EQ(resumed.game().engine().challengeLevel(), 5);
  EXPECT_EQ(resumed.game().state().player, played.game().state().player);
  EXPECT_EQ(resumed.game().state().enemy, played.game().state().enemy);
}

TEST(ChallengeLevelOfARun, ALevelZeroRecordIsWrittenAsBefore) {
  RunRecord record{.preset = 1,
                   .seed = 9,
                   .started = 100,
                   .offered = std::nullopt,
                   .skills = {},
                   .actions = {Roll{}},
                   .check = std::nullopt};
  EXPECT_EQ(writeRunRecord(record).find("level"), std::string::npos);
  record.challengeLevel = 10;
  EXPECT_NE(writeRunRecord(record).find("\"level\": 10,"), std::string::npos);
  EXPECT_THROW(readRunRecord(R"({"format": "saikoro-run", "version": 2, "preset": 0, "seed": 1, )"
                             R"("level": 11, "skills": [], "actions": []})"),
               RunRecordError);
}

TEST(ChallengeLevelOfARun, TheRunEndTellsItsLevelAndTheDailyRunIsLevelZero) {
  std::int64_t now = 1765800000;  // 2025-12-15
  StateContainer container({}, nullptr, [&now] { return now; });
  std::vector<PastRun> told;
  container.subscribeToRunEnds([&told](const PastRun& run) { told.push_back(run); });
  ASSERT_EQ(container.setSelectedChallengeLevel(1, 1), std::nullopt);
  container.setSeedForNextRun(dailySeed(2025, 12, 15));
  container.game().dispatch(SetInitialSkills{{SkillType::safety}});
  container.invalidateGame();
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0].challengeLevel, 1);
  EXPECT_FALSE(told[0].daily);
}

TEST(ChallengeLadder, EachWinOpensTheLevelAboveOnItsPreset) {
  const auto run = [](int preset, RunEnd end, int level) {
    PastRun past;
    past.preset = preset;
    past.end = end;
    past.challengeLevel = level;
    return past;
  };
  EXPECT_EQ(highestOpenLevel({}, 0), 0);
  const std::vector<PastRun> runs{run(1, RunEnd::won, 0), run(1, RunEnd::won, 3),
                                  run(1, RunEnd::lost, 7), run(2, RunEnd::abandoned, 4),
                                  run(3, RunEnd::won, 10)};
  EXPECT_EQ(highestOpenLevel(runs, 0), 0);
  EXPECT_EQ(highestOpenLevel(runs, 1), 4);
  EXPECT_EQ(highestOpenLevel(runs, 2), 0);
  EXPECT_EQ(highestOpenLevel(runs, 3), 10);
}

}  // namespace
}  // namespace saikoro
