/*
 * Checks shownText, which makes arbitrary text fit to print on a terminal, through a table of
 * inputs and expected results. Control characters, malformed UTF-8 and certain invisible marks
 * become \x escapes byte by byte, other text passes unchanged, and anything over 80 characters is
 * cut there and ends in an ellipsis.
 */
#include "core/shown_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace saikoro {
namespace {

using namespace std::string_literals;

// One row of the table: the raw input and the exact text expected for it.
struct Shown {
  std::string text;
  std::string shown;
};

class ShownText : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownText, EscapesWhatATerminalWouldNotShowAndCapsTheLength) {
  EXPECT_EQ(shownText(GetParam().text), GetParam().shown);
}

// The s suffix keeps the zero byte that a plain literal would end at. Some literals are split
// because a hex escape takes in every hex digit that follows: without the break, the 2 after \x9b
// would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownText,
    ::testing::Values(Shown{"roll", "roll"}, Shown{"", ""},
                      Shown{"🎲 序盤A ✨先読み ❤️", "🎲 序盤A ✨先読み ❤️"},
                      Shown{"a\0b"s, "a\\x00b"}, Shown{"tab\there", "tab\\x09here"},
                      Shown{"\r\n", "\\x0d\\x0a"}, Shown{"\x1b[2Jgone", "\\x1b[2Jgone"},
                      Shown{"del\x7f", "del\\x7f"},
                      // A C1 control (here CSI) acts on some terminals, encoded or not.
                      Shown{"\xc2\x9b"
                            "2J",
                            "\\xc2\\x9b2J"},
                      Shown{"\xc2\xa0", "\xc2\xa0"},
                      // Bytes that are not UTF-8: stray, cut, overlong, a surrogate.
                      Shown{"\xff\x80", "\\xff\\x80"}, Shown{"\xe3\x81", "\\xe3\\x81"},
                      Shown{"\xc0\xaf", "\\xc0\\xaf"}, Shown{"\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      // Invisible marks: a byte-order mark, a right-to-left override.
                      Shown{"\xef\xbb\xbfroll", "\\xef\\xbb\\xbfroll"},
                      Shown{"ab\xe2\x80\xae"
                            "cd",
                            "ab\\xe2\\x80\\xaecd"},
                      Shown{"👨\u200d👩", "👨\u200d👩"},
                      Shown{std::string(80, 'x'), std::string(80, 'x')},
                      Shown{std::string(81, 'x'), std::string(80, 'x') + "…"},
                      Shown{std::string(50'000'000, 'x'), std::string(80, 'x') + "…"},
                      // The cap counts characters, not bytes, and never cuts one.
                      Shown{[] {
                              // 81 characters of three bytes each, 243 bytes in all, so a cap on
                              // bytes would cut far too early.
                              std::string text;
                              for (int i = 0; i < 81; ++i) {
                                text += "歪";
                              }
                              return text;
                            }(),
                            [] {
                              // The first 80 characters survive whole, 240 bytes, followed by the
                              // ellipsis.
                              std::string text;
                              for (int i = 0; i < 80; ++i) {
                                text += "歪";
                              }
                              return text + "…";
                            }()}));

}  // namespace
}  // namespace saikoro
