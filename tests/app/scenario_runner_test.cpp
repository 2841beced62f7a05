#include "app/scenario/scenario_runner.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/replay_tool.hpp"

namespace saikoro {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs a script; returns "" when it ran to its end, else the error.
std::string runScript(std::string_view text, ScenarioRunner& runner) {
  try {
    runner.run(parseScript(text));
    return "";
  } catch (const ScenarioError& e) {
    return e.what();
  }
}

std::string runScript(std::string_view text) {
  ScenarioRunner runner;
  return runScript(text, runner);
}

// Two rolls of 6 on the test preset, then a STOP of 12 on the 15 hit points
// of the first enemy: it attacks back for 5.
constexpr std::string_view kTwoSixesAndStop =
    "preset 4\n"
    "draws 0 0\n"
    "roll\n"
    "roll\n"
    "stop\n";

TEST(ScenarioRunner, PlaysThroughTheControllerAndChecksTheState) {
  ScenarioRunner runner;
  EXPECT_EQ(runScript(std::string(kTwoSixesAndStop) + "expect enemy.hp 3\n"
                                                      "expect player.hp 35\n"
                                                      "expect presetName テスト用\n"
                                                      "expect battle.lastRoll null\n"
                                                      "expect-log \"🎲 ROLL: 6\"\n"
                                                      "expect-log \"🎲 ROLL: 6\"\n"
                                                      "expect-no-log \"ROLL\"\n",
                      runner),
            "");
  EXPECT_EQ(runner.state().log.back(), "❤️ プレイヤーHP: 40 → 35");
}

TEST(ScenarioRunner, AFailedExpectationNamesItsLineAndBothValues) {
  EXPECT_EQ(runScript(std::string(kTwoSixesAndStop) + "\nexpect enemy.hp 4\n"),
            "line 7: expect: enemy.hp is 3, expected 4");
  EXPECT_EQ(runScript("expect equippedSkills [\"safety\"]\n"),
            "line 1: expect: equippedSkills is [], expected [\"safety\"]");
  EXPECT_EQ(runScript("expect player.hpp 40\n"),
            "line 1: expect: path player.hpp: no field \"hpp\"");
}

TEST(ScenarioRunner, ExpectLogMovesItsCursorSoOrderCounts) {
  const std::string error =
      runScript(std::string(kTwoSixesAndStop) +
                "expect-log \"🛑 STOP：BANK 12 → 確定ダメージ 12\"\n"
                "expect-log \"🎲 ROLL: 6\"\n");
  EXPECT_THAT(error, StartsWith("line 7: expect-log: no line \"🎲 ROLL: 6\" from log line 6 on"));
  EXPECT_THAT(error, HasSubstr("❤️ プレイヤーHP: 40 → 35"));
}

TEST(ScenarioRunner, ExpectNoLogNamesTheOffendingLine) {
  EXPECT_EQ(runScript(std::string(kTwoSixesAndStop) + "expect-no-log \"敵ターン\"\n"),
            "line 6: expect-no-log: log line 7 contains \"敵ターン\": 👿 敵ターン（STOP）");
}

TEST(ScenarioRunner, ADrawThatDoesNotFitNamesTheCommandThatDrew) {
  EXPECT_EQ(runScript("draws 0.5\n\nroll\n"),
            "line 3: roll: draw 1: nextInt(6) asked, but the next scripted draw is 0.5");
  EXPECT_EQ(runScript("roll\n"),
            "line 1: roll: draw 1: nextInt(6) asked, but no scripted draw is left");
  EXPECT_EQ(runScript("draws 6\nroll\n"),
            "line 2: roll: draw 1: nextInt(6) asked, but the scripted 6 is not in 0..5");
}

TEST(ScenarioRunner, UnusedDrawsAreAnErrorOnTheLineThatSuppliedThem) {
  EXPECT_EQ(runScript("draws 0\ndraws 1 2 3\nroll\ndraws 4\nroll\n"),
            "line 2: draws: 3 scripted draws were never drawn (the rules drew fewer than the "
            "script expected; the first unused is draw 2 of this line)");
}

TEST(ScenarioRunner, ASeedSuppliesTheDrawsNoDrawsLineGives) {
  const std::string script = "seed 42\nroll\nroll\nroll\n";
  ScenarioRunner first;
  ScenarioRunner second;
  ASSERT_EQ(runScript(script, first), "");
  ASSERT_EQ(runScript(script, second), "");
  EXPECT_EQ(first.state(), second.state());
  EXPECT_EQ(first.state().battle.rollCountThisBattle, 3);
}

TEST(ScenarioRunner, SetupCommandsChangeTheStateWithoutLogOrDraws) {
  ScenarioRunner runner;
  EXPECT_EQ(runScript("preset 9\n"
                      "set hp 7\nset maxHp 50\nset gold 99\nset floor 5\nset enemyHp 3\n"
                      "give doubler 2\n"
                      "effect focus 2\neffect warp 3\neffect focus 4\neffect vulnerable 1\n"
                      "effect vulnerable 0\n"
                      "enemy boss2\n"
                      "expect player {\"hp\":7,\"maxHp\":50}\n"
                      "expect gold 99\n"
                      "expect floor 5\n"
                      "expect inventory.doubler 2\n"
                      "expect battle.effects {\"focus\":4,\"warp\":3}\n"
                      "expect enemy.id boss2\n"
                      "expect enemy.hp 50\n"
                      "expect enemy.isBoss true\n"
                      "expect enemy.ability 回避率あり（高ダメほど回避率上昇）\n",
                      runner),
            "");
  EXPECT_EQ(runner.state().presetName, "テスト用");
  EXPECT_EQ(runner.state().log.size(), 2u);
}

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun runTool(std::vector<std::string> args, std::string input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runReplayTool(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(ReplayTool, PrintsTheLogOfAScriptReadFromStandardInput) {
  const ToolRun run = runTool({"-"}, std::string(kTwoSixesAndStop));
  EXPECT_EQ(run.status, 0);
  const std::string opening =
      "🧾 RUN開始：プリセット「テスト用」\n"
      "⚔️ BATTLE START：敵「序盤A」\n"
      "🎲 ROLL: 6\n";
  EXPECT_THAT(run.out, StartsWith(opening));
  EXPECT_THAT(run.out, HasSubstr("\n❤️ プレイヤーHP: 40 → 35\n"));
  EXPECT_EQ(run.err, "");
}

TEST(ReplayTool, PrintsTheFinalStateAsJson) {
  const ToolRun run = runTool({"--json", "-"}, std::string(kTwoSixesAndStop));
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.out, StartsWith("{\n  \"view\": \"battle\",\n  \"outcome\": null,\n"));
  EXPECT_THAT(run.out, HasSubstr("\n  \"player\": {\n    \"hp\": 35,\n    \"maxHp\": 40\n  },\n"));
}

TEST(ReplayTool, AFailingLineExitsWithStatusOneAfterPrintingWhatTheRunReached) {
  const ToolRun run = runTool({"-"}, "roll 3\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "-: line 1: roll: expected 0 arguments, got 1 (usage: roll)\n");

  const ToolRun failed = runTool({"-"}, "showEffectDescription warp\nexpect gold 1\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.out, HasSubstr("ℹ️ 歪み"));
  EXPECT_EQ(failed.err, "-: line 2: expect: gold is 0, expected 1\n");
}

TEST(ReplayTool, RefusesABadCommandLine) {
  EXPECT_EQ(runTool({}).status, 2);
  EXPECT_EQ(runTool({"--yaml", "-"}).status, 2);
  EXPECT_EQ(runTool({"a.scn", "b.scn"}).status, 2);
  const ToolRun missing = runTool({"/nonexistent/none.scn"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "saikoro-replay: cannot read /nonexistent/none.scn\n");
}

TEST(ReplayTool, HelpDescribesEveryCommand) {
  const ToolRun run = runTool({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const CommandHelp& command : scriptCommandHelp()) {
    EXPECT_THAT(run.out, HasSubstr("  " + std::string(command.usage) + "\n")) << command.usage;
  }
}

}  // namespace
}  // namespace saikoro
