#include "app/audio/audio_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio_sink.hpp"
#include "recording_player_service.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// Players are numbered in the order the manager creates them: the music
// player (0) first, then the effect player (1). Call texts use the numbers.
constexpr PlayerService::PlayerId kBgm = 0;
constexpr PlayerService::PlayerId kSfx = 1;

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { audio.useService(std::make_unique<RecordingPlayerService>(journal)); }

  // The calls made since the last call of this function (all of them the
  // first time).
  std::vector<std::string> newCalls() {
    // Copies from the first unseen call to the end: with 5 calls already seen and 9 recorded, it
    // returns calls 5 to 8. With nothing new it returns an empty vector.
    std::vector<std::string> calls(journal->calls.begin() + static_cast<long>(m_seen),
                                   journal->calls.end());
    m_seen = journal->calls.size();
    return calls;
  }

  // The path the player sounds, or nothing once it was stopped or if it never played. A play that
  // failed leaves the entry as it was.
  std::optional<std::string> sounding(PlayerService::PlayerId player) const {
    const auto found = journal->sounding.find(player);
    return found == journal->sounding.end() ? std::nullopt : std::optional(found->second);
  }

  std::shared_ptr<PlayerJournal> journal = std::make_shared<PlayerJournal>();
  AudioManager audio;

 private:
  std::size_t m_seen = 0;
};

// Runs `operation` and returns what it wrote to the console.
std::string consoleOf(const std::function<void()>& operation) {
  ::testing::internal::CaptureStderr();
  operation();
  return ::testing::internal::GetCapturedStderr();
}

struct NamedOperation {
  const char* name;
  std::function<void(AudioManager&)> run;
};

const std::vector<NamedOperation> kOperations = {
    {"init", [](AudioManager& audio) { audio.init(); }},
    {"playSfx", [](AudioManager& audio) { audio.playSfx("roll"); }},
    {"syncBgmForView", [](AudioManager& audio) { audio.syncBgmForView(ViewState::battle); }},
    {"stopBgm", [](AudioManager& audio) { audio.stopBgm(); }},
    {"stopSfx", [](AudioManager& audio) { audio.stopSfx(); }},
    {"stopAll", [](AudioManager& audio) { audio.stopAll(); }},
};

class FirstOperationTest : public AudioManagerTest,
                           public ::testing::WithParamInterface<NamedOperation> {};

TEST_P(FirstOperationTest, CreatesAndConfiguresBothPlayersOnce) {
  GetParam().run(audio);
  for (const NamedOperation& operation : kOperations) {
    operation.run(audio);
  }
  const std::vector<std::string> calls = newCalls();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 5),
              ElementsAre("createPlayer()", "createPlayer()", "setReleaseMode(0, loop)",
                          "setReleaseMode(1, stop)", "setLowLatencyMode(1)"));
  const auto preparing = [](const std::string& call) {
    return call.starts_with("createPlayer") || call.starts_with("setReleaseMode") ||
           call.starts_with("setLowLatencyMode");
  };
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), preparing), 5);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FirstOperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

// A view and the track it should start, or no track where the view is silent.
struct ViewTrack {
  ViewState view;
  std::optional<std::string> track;
};

class ViewTrackTest : public AudioManagerTest, public ::testing::WithParamInterface<ViewTrack> {};

TEST_P(ViewTrackTest, SyncPlaysTheViewsTrack) {
  audio.syncBgmForView(GetParam().view);
  EXPECT_EQ(audio.currentBgm(), GetParam().track);
  if (GetParam().track) {
    EXPECT_EQ(sounding(kBgm), fmt::format("audio/{}.mp3", *GetParam().track));
  } else {
    EXPECT_EQ(sounding(kBgm), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryView, ViewTrackTest,
                         ::testing::Values(ViewTrack{ViewState::battle, "bgm_battle"},
                                           ViewTrack{ViewState::shop, "bgm_shop"},
                                           ViewTrack{ViewState::event, "bgm_event"},
                                           ViewTrack{ViewState::reward, std::nullopt},
                                           ViewTrack{ViewState::bossPrep, std::nullopt},
                                           ViewTrack{ViewState::runEnd, std::nullopt}),
                         [](const auto& info) { return std::string(toString(info.param.view)); });

TEST_F(AudioManagerTest, ANewTrackCutsTheEffectAndStartsAtMusicVolume) {
  audio.syncBgmForView(ViewState::shop);
  audio.playSfx("roll");
  newCalls();

  audio.syncBgmForView(ViewState::battle);

  EXPECT_THAT(newCalls(), ElementsAre("stop(1)", "stop(0)", "setVolume(0, 0.425)",
                                      "play(0, audio/bgm_battle.mp3)"));
  EXPECT_EQ(sounding(kSfx), std::nullopt);
}

// The run screen synchronises after every redraw: an effect started by the
// action behind that redraw must go on sounding.
TEST_F(AudioManagerTest, SyncForTheCurrentTrackLeavesMusicAndEffectAlone) {
  audio.syncBgmForView(ViewState::battle);
  audio.playSfx("roll");
  newCalls();

  audio.syncBgmForView(ViewState::battle);

  EXPECT_THAT(newCalls(), IsEmpty());
  EXPECT_EQ(sounding(kBgm), "audio/bgm_battle.mp3");
  EXPECT_EQ(sounding(kSfx), "audio/se_roll.mp3");
}

class SilentViewTest : public AudioManagerTest, public ::testing::WithParamInterface<ViewState> {};

TEST_P(SilentViewTest, StopsTheMusicAndTheEffectAndForgetsTheTrack) {
  audio.syncBgmForView(ViewState::battle);
  audio.playSfx("hit");

  audio.syncBgmForView(GetParam());
  EXPECT_EQ(sounding(kBgm), std::nullopt);
  EXPECT_EQ(sounding(kSfx), std::nullopt);
  EXPECT_EQ(audio.currentBgm(), std::nullopt);

  newCalls();
  audio.syncBgmForView(ViewState::battle);
  EXPECT_THAT(newCalls(), ::testing::Contains("play(0, audio/bgm_battle.mp3)"));
}

// The run ends: the view change stops the music, then the verdict's sound
// starts, then the redraw synchronises again.
TEST_P(SilentViewTest, AnEffectStartedAfterTheMusicStoppedOutlivesLaterSyncs) {
  audio.syncBgmForView(ViewState::battle);
  audio.syncBgmForView(GetParam());
  audio.playSfx("win");

  audio.syncBgmForView(GetParam());

  EXPECT_EQ(sounding(kSfx), "audio/se_win.mp3");
  EXPECT_EQ(sounding(kBgm), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ViewsWithoutMusic, SilentViewTest,
                         ::testing::Values(ViewState::reward, ViewState::bossPrep,
                                           ViewState::runEnd),
                         [](const auto& info) { return std::string(toString(info.param)); });

TEST_F(AudioManagerTest, EachEffectCutsTheLastAndStartsAtEffectVolume) {
  audio.init();
  newCalls();

  audio.playSfx("stop");
  audio.playSfx("hit");

  EXPECT_THAT(newCalls(),
              ElementsAre("stop(1)", "setVolume(1, 0.95)", "play(1, audio/se_stop.mp3)", "stop(1)",
                          "setVolume(1, 0.95)", "play(1, audio/se_hit.mp3)"));
  EXPECT_EQ(sounding(kSfx), "audio/se_hit.mp3");
}

struct StopCase {
  const char* name;
  std::function<void(AudioManager&)> run;
  std::vector<std::string> calls;
  bool musicGoesOn;
  bool effectGoesOn;
};

class StopTest : public AudioManagerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StopsWhatItNames) {
  audio.syncBgmForView(ViewState::event);
  audio.playSfx("roll");
  newCalls();

  GetParam().run(audio);

  EXPECT_EQ(newCalls(), GetParam().calls);
  EXPECT_EQ(sounding(kBgm).has_value(), GetParam().musicGoesOn);
  EXPECT_EQ(sounding(kSfx).has_value(), GetParam().effectGoesOn);
  EXPECT_EQ(audio.currentBgm().has_value(), GetParam().musicGoesOn);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStop, StopTest,
    ::testing::Values(
        StopCase{"stopSfx", [](AudioManager& audio) { audio.stopSfx(); }, {"stop(1)"}, true, false},
        StopCase{"stopBgm", [](AudioManager& audio) { audio.stopBgm(); }, {"stop(0)"}, false, true},
        StopCase{"stopAll",
                 [](AudioManager& audio) { audio.stopAll(); },
                 {"stop(1)", "stop(0)"},
                 false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, AfterStopAllTheNextBattleStartsItsTrackAgain) {
  audio.syncBgmForView(ViewState::battle);
  audio.stopAll();

  audio.syncBgmForView(ViewState::battle);

  EXPECT_EQ(sounding(kBgm), "audio/bgm_battle.mp3");
  EXPECT_EQ(audio.currentBgm(), "bgm_battle");
}

TEST_F(AudioManagerTest, AMissingEffectFileWritesOneLineAndTheGameGoesOn) {
  journal->failing.insert("play(1, audio/se_hit.mp3)");

  const std::string console = consoleOf([this] { audio.playSfx("hit"); });

  EXPECT_THAT(console, MatchesRegex("audio: playSfx\\(hit\\) failed: [^\n]*se_hit\\.mp3[^\n]*\n"));
  EXPECT_EQ(consoleOf([this] {
              audio.syncBgmForView(ViewState::battle);
              audio.playSfx("roll");
            }),
            "");
  EXPECT_EQ(sounding(kSfx), "audio/se_roll.mp3");
  EXPECT_EQ(sounding(kBgm), "audio/bgm_battle.mp3");
}

TEST_F(AudioManagerTest, ATrackThatFailedToStartStaysCurrentUntilAnotherStarts) {
  journal->failing.insert("play(0, audio/bgm_battle.mp3)");

  EXPECT_THAT(consoleOf([this] { audio.syncBgmForView(ViewState::battle); }),
              MatchesRegex("audio: syncBgmForView\\(battle\\) failed: [^\n]*\n"));
  EXPECT_EQ(audio.currentBgm(), "bgm_battle");
  newCalls();

  audio.syncBgmForView(ViewState::battle);
  EXPECT_THAT(newCalls(), IsEmpty());

  audio.syncBgmForView(ViewState::shop);
  EXPECT_EQ(sounding(kBgm), "audio/bgm_shop.mp3");
}

TEST_F(AudioManagerTest, AFailedConfigurationEndsThatOperationAndIsNotRepeated) {
  journal->failing.insert("setLowLatencyMode(1)");

  EXPECT_THAT(consoleOf([this] { audio.playSfx("roll"); }),
              MatchesRegex("audio: playSfx\\(roll\\) failed: [^\n]*\n"));
  EXPECT_EQ(sounding(kSfx), std::nullopt);
  newCalls();

  audio.playSfx("roll");

  EXPECT_THAT(newCalls(),
              ElementsAre("stop(1)", "setVolume(1, 0.95)", "play(1, audio/se_roll.mp3)"));
}

TEST_F(AudioManagerTest, WithoutAServiceEveryOperationWritesOneLine) {
  audio.useService(nullptr);

  const std::string console = consoleOf([this] {
    audio.playSfx("roll");
    audio.syncBgmForView(ViewState::battle);
  });

  EXPECT_THAT(console, MatchesRegex("audio: playSfx\\(roll\\) failed: no player service[^\n]*\n"
                                    "audio: syncBgmForView\\(battle\\) failed: [^\n]*\n"));
  EXPECT_EQ(audio.currentBgm(), std::nullopt);
}

// The settings are read before the audio module may load: keeping the
// volumes must not open the device.
TEST_F(AudioManagerTest, VolumesSetBeforeAnySoundAreKeptForTheFirstSounds) {
  audio.setVolumes(0.5, 0.5);
  EXPECT_THAT(newCalls(), IsEmpty());

  audio.syncBgmForView(ViewState::battle);
  audio.playSfx("roll");

  EXPECT_THAT(newCalls(), ::testing::IsSupersetOf({"setVolume(0, 0.2125)", "setVolume(1, 0.475)"}));
}

TEST_F(AudioManagerTest, VolumesApplyAtOnceToWhatSoundsAndToLaterSounds) {
  audio.syncBgmForView(ViewState::battle);
  audio.playSfx("roll");
  newCalls();

  audio.setVolumes(0, 0.5);

  EXPECT_THAT(newCalls(), ElementsAre("setVolume(0, 0)", "setVolume(1, 0.475)"));
  EXPECT_EQ(sounding(kBgm), "audio/bgm_battle.mp3");
  EXPECT_EQ(sounding(kSfx), "audio/se_roll.mp3");
  audio.playSfx("hit");
  EXPECT_THAT(newCalls(), ::testing::Contains("setVolume(1, 0.475)"));
  audio.syncBgmForView(ViewState::shop);
  EXPECT_THAT(newCalls(), ::testing::Contains("setVolume(0, 0)"));
}

TEST_F(AudioManagerTest, VolumesOutsideTheRangeAreClampedAndOutliveANewService) {
  audio.setVolumes(-1, 7);
  audio.useService(std::make_unique<RecordingPlayerService>(journal));
  newCalls();

  audio.syncBgmForView(ViewState::event);
  audio.playSfx("roll");

  EXPECT_THAT(newCalls(), ::testing::IsSupersetOf({"setVolume(0, 0)", "setVolume(1, 0.95)"}));
}

TEST_F(AudioManagerTest, TheControllersSoundRequestsReachTheEffectPlayer) {
  AudioSink& controllerSide = audio;

  controllerSide.playSfx("stop");

  EXPECT_EQ(sounding(kSfx), "audio/se_stop.mp3");
}

}  // namespace
}  // namespace saikoro
