/*
 * Puts every text of one table through the same three searches, so a row states both the number
 * one search must find and which searches must find nothing.
 */
#include "core/text_numbers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace saikoro {
namespace {

struct Case {
  const char* text;
  std::optional<int> turns;     // numberAfter(text, "(", ")")
  std::optional<int> hpGain;    // numberAfter(text, "HP+")
  std::optional<int> goldGain;  // numberBefore(text, "G獲得")
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// a failing row is then shown by its text.
void PrintTo(const Case& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

class TextNumbersTest : public ::testing::TestWithParam<Case> {};

// The first place that qualifies wins, as a leftmost regular expression
// match would: "(" digits ")", "HP+" digits, digits "G獲得".
TEST_P(TextNumbersTest, FindsTheFirstNumberInItsPlace) {
  const Case& c = GetParam();
  EXPECT_EQ(numberAfter(c.text, "(", ")"), c.turns);
  EXPECT_EQ(numberAfter(c.text, "HP+"), c.hpGain);
  EXPECT_EQ(numberBefore(c.text, "G獲得"), c.goldGain);
}

// In "(5 )(6)" the space parts 5 from its bracket, so the search moves on and finds 6. In
// "1a23G獲得" only the digits touching the suffix count, giving 23. A number too large for int is
// absent, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextNumbersTest,
    ::testing::Values(Case{"HP+10", std::nullopt, 10, std::nullopt},
                      Case{"20G獲得", std::nullopt, std::nullopt, 20},
                      Case{"歪み付与(2)", 2, std::nullopt, std::nullopt},
                      Case{"歪み付与（2）", std::nullopt, std::nullopt, std::nullopt},
                      Case{"(x)(4)", 4, std::nullopt, std::nullopt},
                      Case{"((12)", 12, std::nullopt, std::nullopt},
                      Case{"(5 )(6)", 6, std::nullopt, std::nullopt},
                      Case{"HP+ 3 HP+7", std::nullopt, 7, std::nullopt},
                      Case{"G獲得 then 1a23G獲得", std::nullopt, std::nullopt, 23},
                      Case{"10G獲得 15G獲得", std::nullopt, std::nullopt, 10},
                      Case{"HP+99999999999", std::nullopt, std::nullopt, std::nullopt},
                      Case{"", std::nullopt, std::nullopt, std::nullopt}));

}  // namespace
}  // namespace saikoro
