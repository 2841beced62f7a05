// Plays through the real SDL2 audio device. ctest runs these with SDL's disk
// driver, which writes the mixed output to the file SDL_DISKAUDIOFILE names
// (each test points it at a file of its own), or, for the fallback, with a
// driver that does not exist.
#include "app/audio/sdl_player_service.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "asset_files.hpp"

namespace saikoro {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class SdlPlayerServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised names hold slashes.
    std::string name =
        fmt::format("saikoro_{}_{}_{}.raw", getpid(), test->test_suite_name(), test->name());
    std::replace(name.begin(), name.end(), '/', '_');
    m_output = std::filesystem::temp_directory_path() / name;
    setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove(m_output); }

  // The bytes the device has written so far.
  std::uintmax_t outputSize() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_output, error);
    return error ? 0 : size;
  }

  // The largest 16-bit sample the device has written so far, from the
  // sample at byte `from` on.
  int outputPeak(std::uintmax_t from = 0) const {
    std::ifstream in(m_output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int peak = 0;
    for (std::size_t i = static_cast<std::size_t>(from) & ~std::size_t{1}; i + 1 < bytes.size();
         i += 2) {
      const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    static_cast<unsigned char>(bytes[i + 1]) << 8);
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
  }

  // Waits until the device has written `seconds` of output (the disk driver
  // writes in real time) after what it had written before, with a generous
  // cap so a stuck device cannot hang.
  void letPlay(double seconds) const {
    const auto wanted = outputSize() + static_cast<std::uintmax_t>(seconds * 44100 * 2 * 2);
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < cap) {
      if (outputSize() >= wanted) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  std::string m_output;
};

struct OutputCase {
  const char* name;
  bool lowLatency;
  std::optional<const char*> path;
};

class SdlOutputTest : public SdlPlayerServiceTest,
                      public ::testing::WithParamInterface<OutputCase> {};

TEST_P(SdlOutputTest, WhatIsPlayedIsHeard) {
  {
    SdlPlayerService service(readAssetFile);
    const auto player = service.createPlayer();
    service.setReleaseMode(player, ReleaseMode::loop);
    if (GetParam().lowLatency) {
      service.setLowLatencyMode(player);
    }
    service.setVolume(player, 0.5);
    if (GetParam().path) {
      service.play(player, *GetParam().path);
    }
    letPlay(0.6);
  }  // closing the device finishes the output file
  if (GetParam().path) {
    EXPECT_GT(outputPeak(), 1000);
  } else {
    EXPECT_EQ(outputPeak(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EffectMusicAndNothing, SdlOutputTest,
                         ::testing::Values(OutputCase{"effect", true, "audio/se_roll.mp3"},
                                           OutputCase{"music", false, "audio/bgm_battle.mp3"},
                                           OutputCase{"nothing", true, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPlayerServiceTest, EveryPackagedSoundPlays) {
  SdlPlayerService service(readAssetFile);
  const auto music = service.createPlayer();
  const auto effects = service.createPlayer();
  service.setReleaseMode(music, ReleaseMode::loop);
  service.setLowLatencyMode(effects);
  for (const char* track : {"bgm_battle", "bgm_shop", "bgm_event"}) {
    EXPECT_NO_THROW(service.play(music, fmt::format("audio/{}.mp3", track))) << track;
    EXPECT_TRUE(service.sounding(music)) << track;
  }
  for (const char* effect : {"roll", "stop", "hit", "win", "lose"}) {
    EXPECT_NO_THROW(service.play(effects, fmt::format("audio/se_{}.mp3", effect))) << effect;
    EXPECT_TRUE(service.sounding(effects)) << effect;
  }
}

TEST_F(SdlPlayerServiceTest, StopSilencesOnlyItsOwnPlayer) {
  SdlPlayerService service(readAssetFile);
  const auto music = service.createPlayer();
  const auto effects = service.createPlayer();
  service.setReleaseMode(music, ReleaseMode::loop);
  service.setReleaseMode(effects, ReleaseMode::loop);
  service.setLowLatencyMode(effects);
  service.play(music, "audio/bgm_shop.mp3");
  service.play(effects, "audio/se_win.mp3");

  service.stop(effects);
  EXPECT_FALSE(service.sounding(effects));
  EXPECT_TRUE(service.sounding(music));

  service.stop(music);
  EXPECT_FALSE(service.sounding(music));
  service.stop(music);  // a silent player stays silent
}

class UnplayableFileTest : public SdlPlayerServiceTest,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(UnplayableFileTest, MissingOrBrokenFilesThrowAndLaterSoundsStillPlay) {
  SdlPlayerService service([](std::string_view path) -> std::optional<std::string> {
    if (path == "audio/broken.mp3") {
      return std::string(4096, 'x');
    }
    return readAssetFile(path);
  });
  const auto player = service.createPlayer();
  if (GetParam()) {
    service.setLowLatencyMode(player);
  }

  try {
    service.play(player, "audio/se_none.mp3");
    ADD_FAILURE() << "a missing file played";
  } catch (const PlayerError& error) {
    EXPECT_THAT(error.what(), HasSubstr("audio/se_none.mp3"));
  }
  EXPECT_THROW(service.play(player, "audio/broken.mp3"), PlayerError);

  EXPECT_NO_THROW(service.play(player, "audio/se_hit.mp3"));
}

INSTANTIATE_TEST_SUITE_P(LowLatencyAndStreamed, UnplayableFileTest, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "lowLatency" : "streamed");
                         });

// The volume a player is given while it sounds (the settings' mute)
// reaches the output at once: after it, the looping music is silent.
TEST_F(SdlPlayerServiceTest, AVolumeChangeReachesWhatSoundsAtOnce) {
  std::uintmax_t changedAt = 0;
  {
    SdlPlayerService service(readAssetFile);
    const auto music = service.createPlayer();
    service.setReleaseMode(music, ReleaseMode::loop);
    service.setVolume(music, 0.5);
    service.play(music, "audio/bgm_battle.mp3");
    letPlay(0.5);
    service.setVolume(music, 0);
    // What the device had mixed before the change may still be written.
    letPlay(0.2);
    changedAt = outputSize();
    letPlay(0.4);
    EXPECT_TRUE(service.sounding(music));
  }
  EXPECT_GT(outputPeak(), 1000);
  EXPECT_EQ(outputPeak(changedAt), 0);
}

TEST_F(SdlPlayerServiceTest, UnknownPlayersAreRefused) {
  SdlPlayerService service(readAssetFile);
  EXPECT_THROW(service.stop(0), PlayerError);
  const auto player = service.createPlayer();
  EXPECT_THROW(service.play(player + 1, "audio/se_roll.mp3"), PlayerError);
}

TEST_F(SdlPlayerServiceTest, OpeningTheDeviceLeavesTheQuitSignalsToEndTheGame) {
  SdlPlayerService service(readAssetFile);
  service.createPlayer();
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << strsignal(signal);
  }
}

// Run with SDL_AUDIODRIVER naming a driver that does not exist, and with
// ALSA on a machine without a sound card.
TEST(SdlPlayerServiceFallback, WithoutADeviceTheGamePlaysOnSilently) {
  SdlPlayerService service(readAssetFile);

  ::testing::internal::CaptureStderr();
  const auto player = service.createPlayer();
  const std::string console = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(console, MatchesRegex("audio: no audio device opens [^\n]*\n"));
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  service.setLowLatencyMode(player);
  EXPECT_NO_THROW(service.setVolume(player, 0.3));
  EXPECT_NO_THROW(service.play(player, "audio/se_roll.mp3"));
}

}  // namespace
}  // namespace saikoro
