#include "app/record/seeded_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace saikoro {
namespace {

using ::testing::HasSubstr;

TEST(SeededRunOption, TakesASeedAndAPresetByPositionOrId) {
  EXPECT_EQ(parseSeededRun(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(parseSeededRun("12345", std::nullopt), (SeededRun{12345, 0}));
  EXPECT_EQ(parseSeededRun("0", "4"), (SeededRun{0, 4}));
  EXPECT_EQ(parseSeededRun("9007199254740991", "gamble"), (SeededRun{9007199254740991, 3}));
  EXPECT_EQ(parseSeededRun("7", "normal"), (SeededRun{7, 0}));
}

struct BadOption {
  std::optional<std::string_view> seed;
  std::optional<std::string_view> preset;
  const char* reason;
};

class SeededRunOptionRefusal : public ::testing::TestWithParam<BadOption> {};

TEST_P(SeededRunOptionRefusal, SaysWhich) {
  try {
    parseSeededRun(GetParam().seed, GetParam().preset);
    FAIL() << "taken";
  } catch (const SeededRunError& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeededRunOptionRefusal,
    ::testing::Values(BadOption{"", std::nullopt, "--seed \"\" is not a whole number"},
                      BadOption{"12x", std::nullopt, "--seed \"12x\""},
                      BadOption{"-1", std::nullopt, "--seed \"-1\""},
                      BadOption{" 5", std::nullopt, "--seed \" 5\""},
                      BadOption{"9007199254740992", std::nullopt, "from 0 to 9007199254740991"},
                      BadOption{"1", "5", "--preset \"5\" is neither 0-4 nor a preset id"},
                      BadOption{"1", "-1", "--preset \"-1\""},
                      BadOption{"1", "Normal", "(normal, stable, attack, gamble, test)"},
                      BadOption{"1", "", "--preset \"\""},
                      BadOption{std::nullopt, "gamble", "--preset needs --seed"}));

}  // namespace
}  // namespace saikoro
