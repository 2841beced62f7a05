// The audio manager over the real SDL2 player service when a packaged
// sound is missing or damaged: the operation that needs it writes one line
// to the console, nothing crashes, and every other sound still plays.
// ctest runs these with SDL's disk driver (each test writes its own file).
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/audio/audio_manager.hpp"
#include "app/audio/sdl_player_service.hpp"
#include "asset_files.hpp"

namespace saikoro {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::SizeIs;
using ::testing::StartsWith;

// What becomes of the damaged file's bytes.
struct Damage {
  const char* name;
  std::function<std::optional<std::string>(std::string)> apply;
  // A damaged file that still begins like an MP3 may be played in part;
  // one that cannot be read or decoded must be reported.
  bool mustBeReported;
};

const Damage kDamages[] = {
    {"missing", [](std::string) { return std::nullopt; }, true},
    {"empty", [](std::string) { return std::string(); }, true},
    {"notAnMp3", [](std::string) { return std::string(8192, '\x5a'); }, true},
    {"truncated", [](std::string bytes) { return bytes.substr(0, 700); }, false},
    {"noiseAfterTheHeader",
     [](std::string bytes) {
       // Built by appending: GCC 12 at -O3 misreads an indexed write past
       // the header as a write out of bounds (-Wstringop-overflow).
       std::string damaged = bytes.substr(0, 64);
       for (std::size_t i = damaged.size(); i < bytes.size(); ++i) {
         damaged.push_back(static_cast<char>((i * 7919) % 251));
       }
       return damaged;
     },
     false},
};

struct DamageCase {
  const char* sound;  // the view or effect that needs the file
  const char* path;
  std::function<void(AudioManager&)> play;
  Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.path << " " << c.damage.name;
}

class DamagedSoundFileTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    m_output = std::filesystem::temp_directory_path() /
               fmt::format("saikoro_{}_damaged_{}.raw", getpid(), testIndex());
    setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    const DamageCase& c = GetParam();
    auto service = std::make_unique<SdlPlayerService>(
        [c](std::string_view path) -> std::optional<std::string> {
          std::optional<std::string> bytes = readAssetFile(path);
          if (path == c.path && bytes) {
            return c.damage.apply(std::move(*bytes));
          }
          return bytes;
        });
    m_service = service.get();
    m_audio.useService(std::move(service));
    // Opens the device now: SDL's disk driver announces itself on the console.
    m_audio.init();
  }
  void TearDown() override {
    m_audio.useService(nullptr);  // closes the device
    std::filesystem::remove(m_output);
  }

  // The manager's two players, created in this order.
  static constexpr PlayerService::PlayerId kMusic = 0;
  static constexpr PlayerService::PlayerId kEffects = 1;
  AudioManager m_audio;
  SdlPlayerService* m_service = nullptr;  // owned by m_audio

 private:
  static int testIndex() {
    static int next = 0;
    return next++;
  }
  std::filesystem::path m_output;
};

// The console lines that `operation` wrote. The MP3 decoder is kept quiet,
// so damaged data is told of by the game's own lines alone.
std::vector<std::string> consoleLinesOf(const std::function<void()>& operation) {
  ::testing::internal::CaptureStderr();
  operation();
  std::istringstream console(::testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(console, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST_P(DamagedSoundFileTest, OneConsoleLineAtMostAndTheOtherSoundsPlayOn) {
  const DamageCase& c = GetParam();
  const std::vector<std::string> lines = consoleLinesOf([this, &c] { c.play(m_audio); });
  if (c.damage.mustBeReported) {
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], AllOf(StartsWith("audio: "), HasSubstr(" failed: "), HasSubstr(c.path)));
  } else {
    EXPECT_THAT(lines, SizeIs(Le(1u)));
    EXPECT_THAT(lines, Each(StartsWith("audio: ")));
  }

  // Sounds from intact files still play, music and effects alike.
  const std::vector<std::string> later = consoleLinesOf([this] {
    m_audio.syncBgmForView(ViewState::shop);
    m_audio.playSfx("win");
  });
  EXPECT_THAT(later, IsEmpty());
  EXPECT_TRUE(m_service->sounding(kMusic));
  EXPECT_EQ(m_audio.currentBgm(), "bgm_shop");
  EXPECT_TRUE(m_service->sounding(kEffects));
}

std::vector<DamageCase> damageCases() {
  std::vector<DamageCase> cases;
  for (const Damage& damage : kDamages) {
    cases.push_back({"battleMusic", "audio/bgm_battle.mp3",
                     [](AudioManager& audio) { audio.syncBgmForView(ViewState::battle); }, damage});
    cases.push_back({"rollEffect", "audio/se_roll.mp3",
                     [](AudioManager& audio) { audio.playSfx("roll"); }, damage});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(MusicAndEffects, DamagedSoundFileTest, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) {
                           return fmt::format("{}_{}", info.param.sound, info.param.damage.name);
                         });

}  // namespace
}  // namespace saikoro
