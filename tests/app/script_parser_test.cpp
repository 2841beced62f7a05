/*
 * Checks how parseScript turns text into a list of commands, and how it refuses text it cannot
 * take. Accepted scripts are read back entry by entry: the line number, the command word and a
 * variant holding the typed arguments. Refused ones are compared with the full text of the
 * ScenarioError, so wording, usage hints and the lists of known names are all fixed by the table;
 * adding an item, skill, effect or enemy to such a list means changing its message here. No script
 * is played.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/scenario/script.hpp"

namespace saikoro {
namespace {

using namespace std::string_literals;

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const Script script = parseScript(
      "# a comment\n"
      "\n"
      "   # an indented comment\r\n"
      "preset 4\r\n"
      "draws 0 0.25 3\n"
      "  roll\n"
      "expect player.hp 40\n"
      "expect-log \"  歪み：終了\"   \n");
  ASSERT_EQ(script.size(), 5u);
  EXPECT_EQ(script[0].line, 4);
  EXPECT_EQ(std::get<scenario::Preset>(script[0].command).index, 4);
  const auto& draws = std::get<scenario::Draws>(script[1].command).draws;
  ASSERT_EQ(draws.size(), 3u);
  // A draw keeps the type it was written in: 0 and 3 as int, 0.25 as double. std::get throws if
  // the variant holds the other type, so these lines check the type as well as the value.
  EXPECT_EQ(std::get<int>(draws[0]), 0);
  EXPECT_EQ(std::get<double>(draws[1]), 0.25);
  EXPECT_EQ(std::get<int>(draws[2]), 3);
  EXPECT_EQ(script[2].name, "roll");
  EXPECT_EQ(script[2].line, 6);
  const auto& expect = std::get<scenario::Expect>(script[3].command);
  EXPECT_EQ(expect.path, "player.hp");
  // The expected value stays text at this stage; it is not turned into a number.
  EXPECT_EQ(expect.value, "40");
  // Blanks inside the quotes belong to the text, those after the closing quote do not.
  EXPECT_EQ(std::get<scenario::ExpectLog>(script[4].command).line, "  歪み：終了");
}

TEST(ScriptParser, ExpectValueIsTheRestOfTheLineAndQuotedTextMayHoldQuotes) {
  // Blanks within an expected value are kept and those at its end are dropped. Quoted text reaches
  // to the last quote on the line, so quotes inside it need no escape.
  const Script script = parseScript(
      "expect enemy.name 序盤 A  \n"
      "expect-no-log \"say \"hi\"\"\n");
  EXPECT_EQ(std::get<scenario::Expect>(script[0].command).value, "序盤 A");
  EXPECT_EQ(std::get<scenario::ExpectNoLog>(script[1].command).text, "say \"hi\"");
}

TEST(ScriptParser, SeedAndDrawsMayComeBeforeAPreset) {
  // These two are the exceptions to the rule that preset must come first; the refusal table has
  // the opposite case, a preset after roll.
  EXPECT_NO_THROW(parseScript("seed 7\ndraws 1\npreset 2\nroll\n"));
}

// The line number and command word of every command parsed.
std::vector<std::pair<int, std::string>> commandLines(const Script& script) {
  std::vector<std::pair<int, std::string>> lines;
  for (const ScriptCommand& command : script) {
    lines.emplace_back(command.line, command.name);
  }
  return lines;
}

struct LineEnds {
  std::string script;
  std::vector<std::pair<int, std::string>> commands;
};

class ScriptLineEnds : public ::testing::TestWithParam<LineEnds> {};

TEST_P(ScriptLineEnds, NumberLinesAsAnEditorShowsThem) {
  EXPECT_EQ(commandLines(parseScript(GetParam().script)), GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ScriptLineEnds,
    ::testing::Values(LineEnds{"roll\nstop", {{1, "roll"}, {2, "stop"}}},
                      LineEnds{"roll\r\n\r\nstop\r\n", {{1, "roll"}, {3, "stop"}}},
                      // The line end of some old editors: a lone CR.
                      LineEnds{"roll\rstop\r", {{1, "roll"}, {2, "stop"}}},
                      LineEnds{"roll\r\rstop\n\rroll", {{1, "roll"}, {3, "stop"}, {5, "roll"}}},
                      // The byte-order mark some editors write first belongs to no line.
                      LineEnds{"\xef\xbb\xbfroll\nstop", {{1, "roll"}, {2, "stop"}}},
                      LineEnds{"\xef\xbb\xbf# a comment\r\nroll", {{2, "roll"}}},
                      LineEnds{"\xef\xbb\xbf", {}}, LineEnds{"", {}}));

// A message reads "line N: command: problem", often with the usage after it. When the command word
// itself is unknown, the word appears in the problem instead.
struct BadLine {
  std::string script;
  std::string message;
};

class ScriptParserRefusal : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserRefusal, NamesTheLineAndTheProblem) {
  try {
    parseScript(GetParam().script);
    // The comparison sits in the catch block, so without this a script that is wrongly accepted
    // would pass.
    FAIL() << "accepted: " << GetParam().script;
  } catch (const ScenarioError& e) {
    // A string made from what() ends at the first NUL byte. The case with a NUL in the command can
    // therefore match only because the message holds the escape \x00 and not the byte itself.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, ScriptParserRefusal,
    ::testing::Values(
        BadLine{"roll\njump 3\n", "line 2: unknown command \"jump\""},
        BadLine{"Roll", "line 1: unknown command \"Roll\""},
        BadLine{"roll twice", "line 1: roll: expected 0 arguments, got 1 (usage: roll)"},
        BadLine{"buy", "line 1: buy: expected 1 argument, got 0 (usage: buy I)"},
        BadLine{"buy x", "line 1: buy: \"x\" is not an integer"},
        BadLine{"pickEvent 1.5", "line 1: pickEvent: \"1.5\" is not an integer"},
        BadLine{"preset", "line 1: preset: expected 1 argument, got 0 (usage: preset N)"},
        BadLine{"roll\npreset 2",
                "line 2: preset: the run has already started at line 1; preset must come "
                "before every command but seed and draws"},
        BadLine{"seed -1", "line 1: seed: the seed \"-1\" is not an integer of 0 or more"},
        BadLine{"draws", "line 1: draws: no draw given (usage: draws T...)"},
        BadLine{"draws 1 -2", "line 1: draws: the draw \"-2\" is not an integer of 0 or more"},
        BadLine{"draws 1.0", "line 1: draws: the draw \"1.0\" is not a real number in [0, 1)"},
        BadLine{"draws 0.x", "line 1: draws: the draw \"0.x\" is not a real number in [0, 1)"},
        BadLine{"set armor 5",
                "line 1: set: unknown field \"armor\" (one of hp, maxHp, gold, floor, enemyHp)"},
        BadLine{"set hp", "line 1: set: expected 2 arguments, got 1 (usage: set F V)"},
        BadLine{"give potion 1",
                "line 1: give: unknown item \"potion\" (one of rerollToken, safetyNet, doubler, "
                "limitBreak, allInSwitch, healPack, armorPlating, purifier)"},
        BadLine{"give healPack -1", "line 1: give: the count -1 is negative"},
        // Values near the limits of int would make the rules' arithmetic
        // overflow: setup keeps to a range no run leaves.
        BadLine{"set maxHp 2147483647",
                "line 1: set: the value 2147483647 is outside "
                "-1000000..1000000"},
        BadLine{"set hp -1000001", "line 1: set: the value -1000001 is outside -1000000..1000000"},
        BadLine{"give healPack 1000001", "line 1: give: the count 1000001 is above 1000000"},
        BadLine{"effect warp 2147483647", "line 1: effect: the count 2147483647 is above 1000000"},
        BadLine{"effect poison 2",
                "line 1: effect: unknown effect \"poison\" (one of warp, recoil, foresight, "
                "focus, blessing, vulnerable, inconsistency)"},
        BadLine{"enemy n6",
                "line 1: enemy: unknown enemy \"n6\" (one of n1...n5, m1, m2, boss1...boss4)"},
        BadLine{"setInitialSkills safety luck",
                "line 1: setInitialSkills: unknown skill \"luck\" (one of lifeInsurance, safety, "
                "littleExtra, lastStand, calculator)"},
        BadLine{"useItem", "line 1: useItem: expected 1 argument, got 0 (usage: useItem ITEM)"},
        BadLine{"expect player.hp",
                "line 1: expect: a path and a value are needed (usage: expect PATH VALUE)"},
        BadLine{"expect-log 🎲 ROLL: 6",
                "line 1: expect-log: the text must stand in quotes (usage: expect-log \"LINE\")"},
        BadLine{"expect-log \"half",
                "line 1: expect-log: the text must stand in quotes (usage: expect-log \"LINE\")"},
        BadLine{"expect-no-log \"x\" y",
                "line 1: expect-no-log: only blanks may stand outside the quotes (usage: "
                "expect-no-log \"TEXT\")"},
        // Bad text is echoed so that the terminal shows every byte of it,
        // and no more than about a line of it.
        BadLine{"rol\0l"s, "line 1: unknown command \"rol\\x00l\""},
        BadLine{"roll\njump\rroll", "line 2: unknown command \"jump\""},
        BadLine{"roll\n\xef\xbb\xbfstop", "line 2: unknown command \"\\xef\\xbb\\xbfstop\""},
        BadLine{"buy \x1b[2J", "line 1: buy: \"\\x1b[2J\" is not an integer"},
        BadLine{"give \xff\xfe 1",
                "line 1: give: unknown item \"\\xff\\xfe\" (one of rerollToken, safetyNet, "
                "doubler, limitBreak, allInSwitch, healPack, armorPlating, purifier)"},
        BadLine{"enemy 魔王",
                "line 1: enemy: unknown enemy \"魔王\" (one of n1...n5, m1, m2, boss1...boss4)"},
        BadLine{std::string(1'000'000, 'x'),
                "line 1: unknown command \"" + std::string(80, 'x') + "…\""},
        BadLine{"seed " + std::string(100, '9'), "line 1: seed: the seed \"" +
                                                     std::string(80, '9') +
                                                     "…\" is not an integer of 0 or more"}));

}  // namespace
}  // namespace saikoro
