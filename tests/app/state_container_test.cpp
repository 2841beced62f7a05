#include "app/state_container.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/record/seeds.hpp"
#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "core/offers.hpp"
#include "core/queries.hpp"
#include "core/skill_candidates.hpp"

namespace saikoro {
namespace {

// A seed whose run offers `skill` at the start: a record of the run may
// start with it.
std::uint64_t seedOffering(SkillType skill) {
  std::uint64_t seed = 1;
  while (startingSkillOffer(seed)[0] != skill && startingSkillOffer(seed)[1] != skill) {
    ++seed;
  }
  return seed;
}

// A container whose runs draw from scripts; counts the runs it made.
class StateContainerTest : public ::testing::Test {
 protected:
  // The factory writes to runsMade and lastRng, which are declared below and so initialised after
  // the container. That works because constructing a container makes no run; a call during
  // construction would have its writes overwritten.
  StateContainer container{[this] {
    ++runsMade;
    auto rng = std::make_unique<ScriptedRng>();
    lastRng = rng.get();
    return rng;
  }};
  int runsMade = 0;
  // Points to the source of the newest run, which the run owns. After that run is discarded, do
  // not use it until game() has made another.
  ScriptedRng* lastRng = nullptr;
};

TEST_F(StateContainerTest, MakesTheRunOnFirstReadAndKeepsIt) {
  EXPECT_EQ(container.selectedPresetIndex(), 0);
  EXPECT_FALSE(container.hasGame());
  EXPECT_EQ(runsMade, 0);

  GameNotifier* first = &container.game();
  // Compares addresses: the second call must return the same run, not an equal new one.
  EXPECT_EQ(&container.game(), first);
  EXPECT_EQ(runsMade, 1);
  EXPECT_EQ(first->state().presetName, "ノーマル");
}

TEST_F(StateContainerTest, InvalidationDiscardsTheRunAndTellsSubscribers) {
  int told = 0;
  container.subscribe([&] { ++told; });
  container.game().dispatch(SetInitialSkills{{SkillType::safety}});

  container.invalidateGame();
  EXPECT_FALSE(container.hasGame());
  // One notice, for the discard. Making the run and acting in it came after the subscription as
  // well, and neither told these subscribers.
  EXPECT_EQ(told, 1);
  // A skill was equipped in the old run, so the empty list shows that game() built a new one.
  EXPECT_TRUE(container.game().state().equippedSkills.empty());
  EXPECT_EQ(runsMade, 2);
}

TEST_F(StateContainerTest, ChangingThePresetDiscardsTheRunButTheSameIndexKeepsIt) {
  int told = 0;
  container.subscribe([&] { ++told; });
  container.game();

  container.setSelectedPresetIndex(0);
  EXPECT_TRUE(container.hasGame());
  EXPECT_EQ(told, 0);

  container.setSelectedPresetIndex(2);
  EXPECT_FALSE(container.hasGame());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(container.game().state().presetName, "攻撃型");
}

struct PresetCase {
  int index;
  std::string_view presetName;
};

class PresetIndexTest : public StateContainerTest,
                        public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetIndexTest, IsClampedToThePresetTable) {
  container.setSelectedPresetIndex(GetParam().index);
  // The index is kept as given, even 7 or -1. The clamping shows in the run that is made: 7 plays
  // the last preset and -1 the first.
  EXPECT_EQ(container.selectedPresetIndex(), GetParam().index);
  EXPECT_EQ(container.game().state().presetName, GetParam().presetName);
}

INSTANTIATE_TEST_SUITE_P(Indices, PresetIndexTest,
                         ::testing::Values(PresetCase{1, "安定型"}, PresetCase{4, "テスト用"},
                                           PresetCase{7, "テスト用"}, PresetCase{-1, "ノーマル"}));

TEST_F(StateContainerTest, OffersTwoDifferentSkillsAndKeepsThemUntilInvalidated) {
  const std::vector<SkillType> offer = container.randomSkills();
  ASSERT_EQ(offer.size(), 2u);
  EXPECT_NE(offer[0], offer[1]);
  // A fresh draw would repeat the same pair once in 20 times, so twenty equal answers in a row
  // rule out a new draw on each read.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(container.randomSkills(), offer);
  }
}

TEST_F(StateContainerTest, TheOfferNeverDrawsFromTheRunsRandomSource) {
  container.game();
  // Leaves exactly one draw in the run's source. Had an offer taken it, nothing would remain, and
  // a run's course would depend on how often skills were offered.
  lastRng->pushInt(0);
  container.randomSkills();
  container.invalidateRandomSkills();
  container.randomSkills();
  EXPECT_EQ(lastRng->remaining(), 1u);
}

// Every ordered pair of two different skills comes up (20 of them); with
// 2000 draws a missing pair would be a one in 10^43 accident.
TEST_F(StateContainerTest, EachInvalidationDrawsAFreshPairFromAllPairs) {
  int told = 0;
  container.subscribe([&] { ++told; });
  std::set<std::vector<SkillType>> seen;
  for (int i = 0; i < 2000; ++i) {
    seen.insert(container.randomSkills());
    container.invalidateRandomSkills();
  }
  EXPECT_EQ(seen.size(), 20u);
  // One notice for each invalidation; drawing the new pair in randomSkills() sends none.
  EXPECT_EQ(told, 2000);
}

// The offer belongs to the next run: it comes from that run's seed, so a
// chosen seed (a shared or daily run) offers the same pair in any
// container, and the run started after the offer is the seed's.
TEST(SkillOfferOfTheSeed, IsTheOfferOfTheRunsSeed) {
  for (const bool chosen : {true, false}) {
    StateContainer container;
    if (chosen) {
      container.setSeedForNextRun(777);
    }
    const std::vector<SkillType> offer = container.randomSkills();
    container.game().dispatch(SetInitialSkills{{offer[1]}});
    const RunRecord record = *container.record();
    if (chosen) {
      EXPECT_EQ(record.seed, 777u);
    }
    const std::array<SkillType, 2> ofSeed = startingSkillOffer(record.seed);
    EXPECT_EQ(offer, std::vector<SkillType>(ofSeed.begin(), ofSeed.end()));
    EXPECT_EQ(record.offered, (SkillList{ofSeed[0], ofSeed[1]}));
  }
}

TEST(SkillOfferOfTheSeed, StaysWithAChosenSeedAndFollowsANewOne) {
  StateContainer container;
  container.setSeedForNextRun(777);
  const std::vector<SkillType> first = container.randomSkills();
  container.invalidateRandomSkills();
  EXPECT_EQ(container.randomSkills(), first);
  std::uint64_t other = 778;
  while (startingSkillOffer(other)[0] == first[0]) {
    ++other;
  }
  container.setSeedForNextRun(other);
  EXPECT_EQ(container.randomSkills().front(), startingSkillOffer(other)[0]);
}

TEST_F(StateContainerTest, SelectedSkillIsHeldAndClearedWithNotice) {
  int told = 0;
  container.subscribe([&] { ++told; });
  EXPECT_FALSE(container.selectedSkill().has_value());

  container.setSelectedSkill(SkillType::calculator);
  // Setting the same skill again is no change, so the count below stays at 1.
  container.setSelectedSkill(SkillType::calculator);
  EXPECT_EQ(container.selectedSkill(), SkillType::calculator);
  EXPECT_EQ(told, 1);

  container.setSelectedSkill(std::nullopt);
  EXPECT_FALSE(container.selectedSkill().has_value());
  EXPECT_EQ(told, 2);
}

// The run is saved once per action: an item use is one step.
TEST_F(StateContainerTest, AnItemUseTellsTheRecordOnce) {
  GameNotifier& game = container.game();
  game.dispatch(SetInitialSkills{{SkillType::safety}});
  game.replaceStateForSetup(
      game.state().copyWith({.player = PlayerState{20, 40},
                             .inventory = game.state().inventory.set(ItemType::healPack, 1)}));
  int recordTold = 0;
  container.subscribeToRecord([&] { ++recordTold; });
  game.dispatch(UseItem{ItemType::healPack});
  EXPECT_EQ(recordTold, 1);
  EXPECT_EQ(game.state().player.hp, 30);
}

TEST(StateContainerDefaults, MakesRunsWithoutAFactory) {
  StateContainer container;
  EXPECT_EQ(container.game().state().log.size(), 2u);
}

// The run's record, and a run rebuilt from it. These containers have no
// factory: each run draws from its own recorded seed, as in the game.
class RunRecordOfContainer : public ::testing::Test {
 protected:
  // A run of the all-6 test preset, a few actions in: two hits and a stop.
  StateContainer played;
  void SetUp() override {
    played.setSelectedPresetIndex(4);
    played.setSeedForNextRun(seedOffering(SkillType::safety));
    GameNotifier& game = played.game();
    game.dispatch(SetInitialSkills{{SkillType::safety}});
    game.dispatch(Roll{});
    game.dispatch(Roll{});
    game.dispatch(Stop{});
  }
};

TEST_F(RunRecordOfContainer, HoldsThePresetSeedSkillsAndEveryActionTaken) {
  const std::optional<RunRecord> record = played.record();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->preset, 4);
  EXPECT_LE(record->seed, kMaxSeed);
  EXPECT_EQ(record->skills, SkillList{SkillType::safety});
  EXPECT_EQ(record->actions, (std::vector<Action>{Roll{}, Roll{}, Stop{}}));
  EXPECT_TRUE(played.hasRunInProgress());

  played.invalidateGame();
  EXPECT_FALSE(played.record().has_value());
  EXPECT_FALSE(played.hasRunInProgress());
}

TEST_F(RunRecordOfContainer, ARefusalThatLogsALineIsRecordedASilentOneIsNot) {
  played.game().dispatch(LeaveShop{});                  // not in the shop: refused silently
  played.game().dispatch(UseItem{ItemType::healPack});  // none held: refused silently
  // Still the three actions of SetUp. A silent refusal has to stay out, because resume() rejects a
  // record holding an action that the rules refuse.
  EXPECT_EQ(played.record()->actions.size(), 3U);
}

TEST_F(RunRecordOfContainer, ResumingRebuildsTheSameRunAndTellsTheRecordWatchers) {
  StateContainer resumed;
  int containerTold = 0;
  int recordTold = 0;
  resumed.subscribe([&] { ++containerTold; });
  resumed.subscribeToRecord([&] { ++recordTold; });
  resumed.resume(*played.record());

  EXPECT_EQ(resumed.selectedPresetIndex(), 4);
  EXPECT_EQ(resumed.record(), played.record());
  const GameState& state = resumed.game().state();
  EXPECT_EQ(logLines(state.log, sourceLanguage()),
            logLines(played.game().state().log, sourceLanguage()));
  EXPECT_EQ(state.enemy.hp, played.game().state().enemy.hp);
  EXPECT_EQ(containerTold, 1);
  EXPECT_EQ(recordTold, 1);

  // Later draws are those of the uninterrupted run too.
  for (int i = 0; i < 20; ++i) {
    played.game().dispatch(Roll{});
    resumed.game().dispatch(Roll{});
  }
  EXPECT_EQ(resumed.game().state().log.back(), played.game().state().log.back());

  // What the run met before it was resumed is counted at its end.
  std::vector<PastRun> ends;
  played.subscribeToRunEnds([&ends](const PastRun& run) { ends.push_back(run); });
  resumed.subscribeToRunEnds([&ends](const PastRun& run) { ends.push_back(run); });
  played.invalidateGame();
  resumed.invalidateGame();
  ASSERT_EQ(ends.size(), 2U);
  EXPECT_TRUE(ends[0].discoveries.met.test(*enemyCompendiumPosition("n1")));
  EXPECT_EQ(ends[1].discoveries, ends[0].discoveries);
}

TEST_F(RunRecordOfContainer, ARecordTheRulesRefuseIsRefusedAndTheCurrentRunStays) {
  StateContainer resumed;
  resumed.resume(*played.record());
  GameNotifier* current = &resumed.game();

  RunRecord tampered = *played.record();
  tampered.actions.push_back(BossHeal{});  // not at the boss preparation
  EXPECT_THROW(
      {
        try {
          resumed.resume(tampered);
        } catch (const RunRecordError& error) {
          EXPECT_THAT(error.what(), ::testing::HasSubstr("action 4 (bossHeal) is refused"));
          throw;
        }
      },
      RunRecordError);
  RunRecord noPreset = *played.record();
  noPreset.preset = 9;
  EXPECT_THROW(resumed.resume(noPreset), RunRecordError);
  EXPECT_EQ(&resumed.game(), current);
  EXPECT_EQ(resumed.record(), played.record());
}

// The skills equipped between battles are part of the run: a resumed run
// has them as they were.
TEST_F(RunRecordOfContainer, EquippedSkillsAreKeptThroughASaveAndResume) {
  GameNotifier& game = played.game();
  while (game.state().view == ViewState::battle) {
    game.dispatch(stopDefeatsEnemy(game.state(), builtInBalance()) ? Action{Stop{}}
                                                                   : Action{Roll{}});
  }
  ASSERT_EQ(game.state().view, ViewState::reward);
  game.dispatch(EquipSkills{{}});
  ASSERT_TRUE(game.state().equippedSkills.empty());

  StateContainer resumed;
  resumed.resume(readRunRecord(writeRunRecord(*played.record())));
  EXPECT_TRUE(resumed.game().state().equippedSkills.empty());
  EXPECT_EQ(resumed.game().state().ownedSkills, game.state().ownedSkills);
  EXPECT_EQ(resumed.game().state(), game.state());
}

TEST(ChosenSeed, MakesTheNextRunWhichPlaysAsAnyRunOfThatSeed) {
  std::vector<std::string> logs;
  for (int run = 0; run < 2; ++run) {
    StateContainer container;
    container.setSeedForNextRun(kMaxSeed);
    GameNotifier& game = container.game();
    EXPECT_EQ(container.record()->seed, kMaxSeed);
    game.dispatch(SetInitialSkills{{SkillType::safety}});
    for (int i = 0; i < 12; ++i) {
      game.dispatch(Roll{});
    }
    logs.emplace_back();
    for (const std::string& line : logLines(game.state().log, sourceLanguage())) {
      logs.back() += line + "\n";
    }
    // Only the next run: the one after draws a seed of its own again.
    container.invalidateGame();
    container.game();
    EXPECT_NE(container.record()->seed, kMaxSeed);
  }
  EXPECT_EQ(logs[0], logs[1]);
  StateContainer container;
  EXPECT_THROW(container.setSeedForNextRun(kMaxSeed + 1), std::invalid_argument);
}

// A record holding an action that no screen offered is refused: what the
// screens withhold, the rules refuse.
struct WithheldInARecord {
  const char* name;
  bool (*reached)(const GameState&);  // where the played run stops
  Action appended;
  const char* reason;
};

void PrintTo(const WithheldInARecord& c, std::ostream* out) {
  *out << c.name;
}

class RecordHoldingAWithheldAction : public ::testing::TestWithParam<WithheldInARecord> {};

// The record of a run played by pressing offered controls in a fixed
// pattern, up to the first state `reached` accepts; the seeds are tried in
// turn until one gets there.
RunRecord recordReaching(bool (*reached)(const GameState&)) {
  for (std::uint64_t seed = 1; seed < 500; ++seed) {
    StateContainer played;
    played.setSeedForNextRun(seed);
    const SkillType first = played.randomSkills().front();
    GameNotifier& game = played.game();
    game.dispatch(SetInitialSkills{{first}});
    for (std::size_t step = 0; step < 2000 && !game.state().outcome; ++step) {
      if (reached(game.state())) {
        return *played.record();
      }
      const std::vector<Action> offered = offeredActions(game.state());
      game.dispatch(offered[(step * 7 + seed) % offered.size()]);
    }
    if (reached(game.state())) {
      return *played.record();
    }
  }
  throw std::logic_error("no seed reached the state");
}

bool ended(const GameState& s);

TEST_P(RecordHoldingAWithheldAction, IsRefusedWithItsReason) {
  const WithheldInARecord& c = GetParam();
  RunRecord record = recordReaching(c.reached);
  StateContainer resumed;
  // The game continues no ended run, even before anything is appended.
  if (c.reached == ended) {
    EXPECT_THROW(resumed.resume(record, StateContainer::EndedRun::refuse), EndedRunRecord);
    EXPECT_FALSE(resumed.hasGame());
    // A tool shows such a record as it was played.
    StateContainer shown;
    shown.resume(record);
    EXPECT_EQ(shown.record(), record);
  } else {
    ASSERT_NO_THROW(resumed.resume(record));
  }
  record.actions.push_back(c.appended);
  try {
    resumed.resume(record);
    FAIL() << "resumed with " << toString(c.appended);
  } catch (const RunRecordError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(c.reason));
  }
}

bool down(const GameState& s) {
  return s.pendingDeath;
}

bool ended(const GameState& s) {
  return s.outcome.has_value();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordHoldingAWithheldAction,
    ::testing::Values(WithheldInARecord{"aRollWhileDown", down, Roll{},
                                        "(roll) is refused by the rules: 倒れている"},
                      WithheldInARecord{"aStopWhileDown", down, Stop{},
                                        "(stop) is refused by the rules: 倒れている"},
                      WithheldInARecord{"aSecondStart", down,
                                        SetInitialSkills{{SkillType::calculator}},
                                        "スキルはRUN開始時に選ぶ"},
                      WithheldInARecord{"aRollAfterTheEnd", ended, Roll{}, "after the run's end"},
                      WithheldInARecord{"anEffectAfterTheEnd", ended,
                                        ShowEffectDescription{EventEffectType::warp},
                                        "after the run's end"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saikoro

namespace saikoro {
namespace {

// Runs that end, as the history is told them. The clock stands still until
// a test moves it.
class RunEnds : public ::testing::Test {
 protected:
  // In Unix seconds: noon UTC of the day that the daily-seed test names, so adding an hour stays
  // within the same day.
  std::int64_t now = 1765800000;
  // The clock reads `now` at each call, so a test moves time by changing it. `now` is declared
  // first and has its value before the container is built. With no factory, runs draw from their
  // own seeds.
  StateContainer container{{}, nullptr, [this] { return now; }};
  std::vector<PastRun> told;

  void SetUp() override {
    container.subscribeToRunEnds([this](const PastRun& run) { told.push_back(run); });
  }

  // A run of the all-6 test preset begun at `now`: two rolls in.
  void beginTestRun() {
    container.setSelectedPresetIndex(4);
    container.setSeedForNextRun(seedOffering(SkillType::safety));
    GameNotifier& game = container.game();
    game.dispatch(SetInitialSkills{{SkillType::safety}});
    game.dispatch(Roll{});
    game.dispatch(Roll{});
  }
};

TEST_F(RunEnds, AnAbandonedRunIsToldOnceWithItsFigures) {
  beginTestRun();
  const std::uint64_t seed = container.record()->seed;
  const std::int64_t started = now;
  now += 95;
  container.invalidateGame();
  ASSERT_EQ(told.size(), 1U);
  // The first enemy fought, and the starting skill owned and equipped.
  Discoveries found;
  found.met.set(*enemyCompendiumPosition("n1")).set(compendiumPosition(SkillType::safety));
  found.used.set(compendiumPosition(SkillType::safety));
  EXPECT_EQ(told[0], (PastRun{.started = started,
                              .ended = started + 95,
                              .preset = 4,
                              .seed = seed,
                              .skill = SkillType::safety,
                              .end = RunEnd::abandoned,
                              .floor = 1,
                              .gold = 0,
                              .enemy = "n1",
                              .tally = {.battles = 1, .boss = {}, .rolls = 2, .busts = 0},
                              .daily = false,
                              .discoveries = found}));
  EXPECT_EQ(told[0].duration(), 95);
  container.invalidateGame();
  EXPECT_EQ(told.size(), 1U);
}

TEST_F(RunEnds, ARunNotBegunIsNoRunAndAPresetChosenOverARunAbandonsIt) {
  container.game();
  // The run made by game() is dropped without a report: until an action is taken, it does not
  // count as begun.
  container.setSelectedPresetIndex(2);  // discards a run with no action yet
  EXPECT_TRUE(told.empty());

  beginTestRun();
  container.setSelectedPresetIndex(3);
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0].end, RunEnd::abandoned);
  // The report carries the preset of the run that was left, not the newly chosen 3.
  EXPECT_EQ(told[0].preset, 4);
}

TEST(RunEnd, ALostRunIsToldWhenItEndsAndNotAgainWhenLeft) {
  // A normal run whose first roll is a 1, at one hit point.
  StateContainer container{[] {
    auto rng = std::make_unique<ScriptedRng>();
    // On the normal preset a die shows the draw plus one, so 0 is a 1. One draw is enough because
    // a single roll follows.
    rng->pushInt(0);
    return rng;
  }};
  std::vector<PastRun> told;
  container.subscribeToRunEnds([&](const PastRun& run) { told.push_back(run); });
  GameNotifier& game = container.game();
  game.dispatch(SetInitialSkills{{SkillType::safety}});
  // Puts the player from 40 hit points to 1 without an action, so that one bust is fatal.
  game.replaceStateForSetup(
      game.state().copyWith({.player = withHpChange(game.state().player, -39)}));
  game.dispatch(Roll{});
  // A fatal bust may end the run at once or leave the death to be accepted; this handles both.
  if (!game.state().outcome) {
    game.dispatch(AcceptDeath{});
  }
  ASSERT_EQ(game.state().outcome, RunOutcome::lose);
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0].end, RunEnd::lost);
  EXPECT_EQ(told[0].enemy, "n1");
  // The roll that busts counts as a roll too.
  EXPECT_EQ(told[0].tally, (RunTally{.battles = 1, .boss = {}, .rolls = 1, .busts = 1}));
  // The loss was reported when the run ended. Leaving it afterwards must not add a second report
  // as abandoned.
  container.invalidateGame();
  EXPECT_EQ(told.size(), 1U);
}

TEST_F(RunEnds, AResumedRunKeepsItsStartAndCountsItsWholeTally) {
  beginTestRun();
  RunRecord record = *container.record();
  const std::int64_t started = now;
  now += 3600;
  StateContainer resumed{{}, nullptr, [this] { return now; }};
  std::vector<PastRun> resumedTold;
  resumed.subscribeToRunEnds([&](const PastRun& run) { resumedTold.push_back(run); });
  resumed.resume(record);
  resumed.game().dispatch(Roll{});
  resumed.invalidateGame();
  ASSERT_EQ(resumedTold.size(), 1U);
  // The start comes from the record and not from the moment of resuming, which is 3600 seconds
  // later.
  EXPECT_EQ(resumedTold[0].started, started);
  // Two rolls replayed from the record and one made after resuming.
  EXPECT_EQ(resumedTold[0].tally.rolls, 3);
  EXPECT_EQ(resumedTold[0].tally.battles, 1);

  // A record of version 1 has no start: the run counts as begun when resumed.
  record.started.reset();
  resumed.resume(record);
  EXPECT_EQ(resumed.record()->started, now);
}

TEST_F(RunEnds, TodaysDailySeedOnTheNormalPresetIsTheDailyRun) {
  container.setSeedForNextRun(dailySeed(2025, 12, 15));  // the day of `now`
  // A run without an action is not reported, so choosing a skill is what makes this one appear in
  // `told`.
  container.game().dispatch(SetInitialSkills{{SkillType::safety}});
  container.invalidateGame();
  // The day before `now`: a daily seed, but not the one for the day on which this run starts.
  container.setSeedForNextRun(dailySeed(2025, 12, 14));
  container.game().dispatch(SetInitialSkills{{SkillType::safety}});
  container.invalidateGame();
  ASSERT_EQ(told.size(), 2U);
  EXPECT_TRUE(told[0].daily);
  EXPECT_FALSE(told[1].daily);
}

}  // namespace
}  // namespace saikoro
