#include "app/scenario/scenario_runner.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "app/record/run_record.hpp"
#include "app/scenario/fd_streambuf.hpp"
#include "app/scenario/replay_tool.hpp"
#include "app/state_container.hpp"
#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "core/offers.hpp"

namespace saikoro {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs a script; returns "" when it ran to its end, else the error.
std::string runScript(std::string_view text, ScenarioRunner& runner) {
  // Parsing stands inside the try as well, so a script refused by the parser and one that fails
  // while running both come back as text. An exception of another type is not caught here and
  // fails the test.
  try {
    runner.run(parseScript(text));
    return "";
  } catch (const ScenarioError& e) {
    return e.what();
  }
}

// For tests that need just the error: the runner is gone on return, so a test that inspects the
// final state must pass its own to the other overload.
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
  EXPECT_EQ(logLine(runner.state().log.back(), sourceLanguage()),
            "❤️ プレイヤーHP: 40 → 35");
}

TEST(ScenarioRunner, AFailedExpectationNamesItsLineAndBothValues) {
  EXPECT_EQ(runScript(std::string(kTwoSixesAndStop) + "\nexpect enemy.hp 4\n"),
            "line 7: expect: enemy.hp is 3, expected 4");
  EXPECT_EQ(runScript("expect equippedSkills [\"safety\"]\n"),
            "line 1: expect: equippedSkills is [], expected [\"safety\"]");
  EXPECT_EQ(runScript("expect player.hpp 40\n"),
            "line 1: expect: path player.hpp: no field \"hpp\"");
}

// Holds a prefix of the expected message, since what follows may be long, such as the whole log in
// the second case.
struct EchoedFailure {
  std::string script;
  std::string start;  // of the message
};

class ScenarioRunnerEcho : public ::testing::TestWithParam<EchoedFailure> {};

TEST_P(ScenarioRunnerEcho, ShowsTheScriptsTextSafelyAndBriefly) {
  EXPECT_THAT(runScript(GetParam().script), StartsWith(GetParam().start));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ScenarioRunnerEcho,
    ::testing::Values(
        EchoedFailure{"expect floor " + std::string(500, '9'),
                      "line 1: expect: floor is 1, expected " + std::string(80, '9') + "…"},
        EchoedFailure{"expect log " + std::string(500, 'x'),
                      "line 1: expect: log is [\"🧾 RUN開始"},
        EchoedFailure{"expect pl\x01yer 1", "line 1: expect: path pl\\x01yer: no field"},
        EchoedFailure{"expect-log \"\x1b[2Jgone\"",
                      "line 1: expect-log: no line \"\\x1b[2Jgone\" from log line 1 on"},
        EchoedFailure{"expect-no-log \"RUN\x7f\"\nexpect-log \"" + std::string(200, 'y') + "\"",
                      "line 2: expect-log: no line \"" + std::string(80, 'y') + "…\""}));

TEST(ScenarioRunner, ExpectLogMovesItsCursorSoOrderCounts) {
  const std::string error =
      runScript(std::string(kTwoSixesAndStop) +
                "expect-log \"🛑 STOP：BANK 12 → 確定ダメージ 12\"\n"
                "expect-log \"🎲 ROLL: 6\"\n");
  EXPECT_THAT(error, StartsWith("line 7: expect-log: no line \"🎲 ROLL: 6\" from log line 6 on"));
  // The message also quotes log text, so the reader can see what was there instead.
  EXPECT_THAT(error, HasSubstr("❤️ プレイヤーHP: 40 → 35"));
}

TEST(ScenarioRunner, ExpectNoLogNamesTheOffendingLine) {
  EXPECT_EQ(runScript(std::string(kTwoSixesAndStop) + "expect-no-log \"敵ターン\"\n"),
            "line 6: expect-no-log: log line 7 contains \"敵ターン\": 👿 敵ターン（STOP）");
}

// A text already found missing is looked for again in the lines that came
// since, and only in those.
TEST(ScenarioRunner, ExpectNoLogAgainSeesTheLinesThatCameSince) {
  EXPECT_EQ(
      runScript("preset 4\ndraws 0 0\nroll\nexpect-no-log \"STOP\"\nroll\n"
                "expect-no-log \"STOP\"\nstop\nexpect-no-log \"ないもの\"\n"
                "expect-no-log \"STOP\"\n"),
      "line 9: expect-no-log: log line 5 contains \"STOP\": 🛑 STOP：BANK 12 → 確定ダメージ "
      "12");
}

TEST(ScenarioRunner, ADrawThatDoesNotFitNamesTheCommandThatDrew) {
  EXPECT_EQ(runScript("draws 0.5\n\nroll\n"),
            "line 3: roll: draw 1: nextInt(6) asked, but the next scripted draw is 0.5");
  // With neither draws nor a seed the runner reports an error instead of falling back on chance,
  // so a script cannot pass or fail by luck.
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
  // Shows that the rolls took place; two runs in which nothing happened would be equal too.
  EXPECT_EQ(first.state().battle.rollCountThisBattle, 3);
}

TEST(ScenarioRunner, SetupCommandsChangeTheStateWithoutLogOrDraws) {
  ScenarioRunner runner;
  // Order matters in this script. A later effect count replaces the earlier one (focus ends at 4,
  // not 6) and a count of 0 removes the effect, so vulnerable is missing from the expected object.
  // The enemy command comes after enemyHp 3 and brings its own 50 hit points. There is neither a
  // seed nor a draws line, so a setup command that drew would fail with an error.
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
  // Index 9 is beyond the preset table and gives the last preset, the same one as index 4.
  EXPECT_EQ(runner.state().presetName, "テスト用");
  // Just the two opening lines of a run, so no setup command has logged.
  EXPECT_EQ(runner.state().log.size(), 2u);
}

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool with `in` as standard input; its output goes to `out`, or
// is kept in the result when `out` is null.
ToolRun runToolOn(const std::vector<std::string>& args, std::istream& in,
                  std::ostream* out = nullptr) {
  // Stays empty when the caller passes its own stream, so `out` of the result tells nothing in
  // that case.
  std::ostringstream kept;
  std::ostringstream err;
  const int status = runReplayTool(args, in, out != nullptr ? *out : kept, err);
  return {status, kept.str(), err.str()};
}

// The text reaches the tool when the arguments hold "-", the name for standard input. The default
// suits tests that name a file or give none.
ToolRun runTool(const std::vector<std::string>& args, std::string input = "") {
  std::istringstream in(std::move(input));
  return runToolOn(args, in);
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
  // Matching from the start also shows that the log is not printed ahead of the JSON.
  EXPECT_THAT(run.out, StartsWith("{\n  \"view\": \"battle\",\n  \"outcome\": null,\n"));
  EXPECT_THAT(run.out, HasSubstr("\n  \"player\": {\n    \"hp\": 35,\n    \"maxHp\": 40\n  },\n"));
}

TEST(ReplayTool, AFailingLineExitsWithStatusOneAfterPrintingWhatTheRunReached) {
  const ToolRun run = runTool({"-"}, "roll 3\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "-: line 1: roll: expected 0 arguments, got 1 (usage: roll)\n");

  const ToolRun failed =
      runTool({"-"}, "effect warp 2\nshowEffectDescription warp\nexpect gold 1\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.out, HasSubstr("ℹ️ 歪み"));
  EXPECT_EQ(failed.err, "-: line 3: expect: gold is 0, expected 1\n");
}

// A run record (the autosave, or one a player sent) replays the run it
// records, line for line, with the run's own seed.
TEST(ReplayTool, ReplaysARunRecordAsTheGamePlayedIt) {
  StateContainer played;
  played.setSelectedPresetIndex(1);
  const SkillType offered = played.randomSkills().back();
  GameNotifier& game = played.game();
  game.dispatch(SetInitialSkills{{offered}});
  for (int i = 0; i < 30 && !game.state().outcome; ++i) {
    game.dispatch(i % 3 == 2 ? Action{Stop{}} : Action{Roll{}});
  }
  std::string log;
  for (const std::string& line : logLines(game.state().log, sourceLanguage())) {
    log += line + "\n";
  }

  const ToolRun run = runTool({"-"}, writeRunRecord(*played.record()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, log);
}

// What "📝 記録を保存" keeps is the record of a run that has ended.
TEST(ReplayTool, ReplaysTheRecordOfAnEndedRun) {
  StateContainer played;
  const SkillType offered = played.randomSkills().front();
  GameNotifier& game = played.game();
  game.dispatch(SetInitialSkills{{offered}});
  // Never stopping, the player deals no damage and busts until dead.
  for (int i = 0; i < 10000 && !game.state().outcome; ++i) {
    game.dispatch(game.state().pendingDeath ? Action{AcceptDeath{}} : Action{Roll{}});
  }
  ASSERT_EQ(game.state().outcome, RunOutcome::lose);

  const ToolRun run = runTool({"-"}, writeRunRecord(*played.record()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, HasSubstr(logLine(game.state().log.back(), sourceLanguage())));
}

TEST(ReplayTool, ARecordThatCannotBePlayedSaysWhyInOneLine) {
  const RunRecord refused{.preset = 0,
                          .seed = 1,
                          .started = {},
                          .offered = {},
                          .skills = {},
                          .actions = {Roll{}, BossHeal{}},
                          .check = {}};
  const ToolRun run = runTool({"-"}, writeRunRecord(refused));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "-: action 2 (bossHeal) is refused by the rules: ボス前のみ\n");

  const ToolRun damaged = runTool({"-"}, "{\"format\": \"saikoro-run\", \"version\": 4}");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_THAT(damaged.err, StartsWith("-: made by a newer version of the game"));
}

// A run of seed 12345 on the test preset, started with the first skill
// offered and played by pressing offered controls in turn, as its record.
RunRecord playedRecord(StateContainer& played) {
  played.setSelectedPresetIndex(4);
  played.setSeedForNextRun(12345);
  const SkillType first = played.randomSkills().front();
  GameNotifier& game = played.game();
  game.dispatch(SetInitialSkills{{first}});
  for (std::size_t i = 0; i < 400 && !game.state().outcome; ++i) {
    const std::vector<Action> offered = offeredActions(game.state());
    game.dispatch(offered[i % offered.size()]);
  }
  return *played.record();
}

struct VerifyCase {
  const char* name;
  void (*edit)(RunRecord&);
  int version;  // written into the record's text
  const char* reason;
};

void PrintTo(const VerifyCase& c, std::ostream* out) {
  *out << c.name;
}

class VerifiedRecord : public ::testing::TestWithParam<VerifyCase> {};

TEST(ReplayToolVerify, AGoodRecordIsVerifiedInOneLine) {
  StateContainer played;
  const RunRecord record = playedRecord(played);
  const GameState& end = played.game().state();
  const ToolRun run = runTool({"--verify", "-"}, writeRunRecord(record));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            fmt::format("verified: {} on floor {}, {}/{} HP, {} actions, seed 12345\n",
                        !end.outcome                      ? "in progress"
                        : *end.outcome == RunOutcome::win ? "won"
                                                          : "lost",
                        end.floor, end.player.hp, end.player.maxHp, record.actions.size()));
}

TEST_P(VerifiedRecord, IsRefusedWithItsReason) {
  StateContainer played;
  RunRecord record = playedRecord(played);
  GetParam().edit(record);
  std::string text = writeRunRecord(record);
  const std::string version = "\"version\": ";
  text.replace(text.find(version) + version.size(), 1, std::to_string(GetParam().version));
  const ToolRun run = runTool({"--verify", "-"}, text);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, StartsWith("-: not verified: "));
  EXPECT_THAT(run.err, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, VerifiedRecord,
    ::testing::Values(
        VerifyCase{"anActionLeftOut", [](RunRecord& r) { r.actions.pop_back(); }, kRunRecordVersion,
                   "the record's check fails: "},
        VerifyCase{"anActionAdded", [](RunRecord& r) { r.actions.push_back(BossHeal{}); },
                   kRunRecordVersion, "(bossHeal)"},
        VerifyCase{"theCheckEdited", [](RunRecord& r) { r.check->gold += 100; }, kRunRecordVersion,
                   "the record's check fails: the gold is"},
        VerifyCase{"theLevelEdited", [](RunRecord& r) { r.challengeLevel = 1; }, kRunRecordVersion,
                   "the record's check fails: the challenge level is 1, the record says 0"},
        VerifyCase{"theHashEdited", [](RunRecord& r) { r.check->logHash ^= 1; }, kRunRecordVersion,
                   "the record's check fails: the log's hash is"},
        VerifyCase{"theOfferEdited",
                   [](RunRecord& r) {
                     const SkillType first = (*r.offered)[0];
                     r.offered = first == SkillType::safety
                                     ? SkillList{SkillType::calculator, SkillType::safety}
                                     : SkillList{SkillType::safety, first};
                   },
                   kRunRecordVersion, "the skills offered are not those of seed 12345"},
        VerifyCase{"aSkillNotOffered",
                   [](RunRecord& r) {
                     for (const Skill& skill : skills) {
                       if (!r.offered->contains(skill.type)) {
                         r.skills = SkillList{skill.type};
                         return;
                       }
                     }
                   },
                   kRunRecordVersion, "was not among those offered"},
        VerifyCase{"anOlderVersion",
                   [](RunRecord& r) {
                     r.offered.reset();
                     r.check.reset();
                   },
                   2, "holds no check"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayTool, RefusesABadCommandLine) {
  // No script, an unknown option and two scripts at once. None of these gets as far as reading a
  // file.
  EXPECT_EQ(runTool({}).status, 2);
  EXPECT_EQ(runTool({"--yaml", "-"}).status, 2);
  EXPECT_EQ(runTool({"a.scn", "b.scn"}).status, 2);
  EXPECT_EQ(runTool({"--\x1b[2J"}).err,
            "saikoro-replay: unexpected argument \"--\\x1b[2J\" (see --help)\n");
}

// Standard input that gives `text`, then fails as a disk can.
class FailingInput : public std::streambuf {
 public:
  // The get area points into m_text, so the pointers hold just as long as this object is neither
  // copied nor moved. m_text is initialised before the constructor body runs, which makes it ready
  // for setg.
  explicit FailingInput(std::string text) : m_text(std::move(text)) {
    setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
  }

 protected:
  // Called when the whole text has been handed out, so the error comes after a readable beginning.
  // Read through a std::istream, a throw from here becomes badbit unless the stream's exception
  // mask asks for it.
  int_type underflow() override { throw std::system_error(EIO, std::generic_category()); }

 private:
  std::string m_text;
};

ToolRun runOnFailingInput() {
  // A complete, valid script: if the read error went unnoticed, it would play and print a log, and
  // the check for empty output would catch that.
  FailingInput buffer("preset 4\ndraws 0\nroll\n");
  std::istream in(&buffer);
  return runToolOn({"-"}, in);
}

ToolRun runOnDirectoryAsInput() {
  // On Linux a directory can be opened for reading, and it is the read that fails. The error
  // therefore comes from the stream and not from opening a path, as in the "Directory" case. The
  // descriptor must stay open until the tool has returned.
  const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  FdStreambuf buffer(directory);
  std::istream in(&buffer);
  const ToolRun run = runToolOn({"-"}, in);
  ::close(directory);
  return run;
}

// `run` is a function so that the tool is started inside the test body and not while the
// parameters are being set up. `name` becomes part of the test's name, so it must be unique and
// hold letters, digits or underscores.
struct Unreadable {
  std::string name;
  std::function<ToolRun()> run;
  std::string err;
};

class ReplayToolUnreadable : public ::testing::TestWithParam<Unreadable> {};

// A script that cannot be read in full runs nothing and exits with 2, as a
// missing file does: an empty or a partial script would pass a CI step.
TEST_P(ReplayToolUnreadable, SaysWhyAndRunsNothing) {
  const ToolRun run = GetParam().run();
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
}

// Reading /proc/self/mem starts at address 0, which is not mapped, hence the input/output error
// after a successful open. The oversized script is one byte over the limit and made of '#', so it
// is a plain comment and its size is the sole reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ReplayToolUnreadable,
    ::testing::Values(
        Unreadable{
            "Missing", [] { return runTool({"/nonexistent/none.scn"}); },
            "saikoro-replay: cannot read /nonexistent/none.scn: No such file or directory\n"},
        Unreadable{"Directory", [] { return runTool({"/"}); },
                   "saikoro-replay: cannot read /: Is a directory\n"},
        Unreadable{"DirectoryAsInput", runOnDirectoryAsInput,
                   "saikoro-replay: cannot read -: Is a directory\n"},
        Unreadable{"UnreadableDevice", [] { return runTool({"/proc/self/mem"}); },
                   "saikoro-replay: cannot read /proc/self/mem: Input/output error\n"},
        Unreadable{"ReadErrorPartWay", runOnFailingInput,
                   "saikoro-replay: cannot read -: Input/output error\n"},
        Unreadable{"LargerThanTheLimit",
                   [] { return runTool({"-"}, std::string(kMaxScriptBytes + 1, '#')); },
                   "saikoro-replay: cannot read -: the script is larger than 1048576 bytes (1 "
                   "MiB), the most a script may hold\n"}),
    [](const auto& info) { return info.param.name; });

TEST(ReplayTool, ReadsAScriptOfTheLargestSize) {
  std::string script = "preset 4\ndraws 0\nroll\n#";
  // Pads to exactly the limit. The script already ends in '#', so the padding becomes one long
  // comment and the run is still a single roll.
  script.resize(kMaxScriptBytes, '#');
  const ToolRun run = runTool({"-"}, script);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, HasSubstr("🎲 ROLL: 6"));
}

struct LostOutput {
  std::string name;
  std::vector<std::string> args;
  std::string input;
  std::string err;
};

class ReplayToolOutputLost : public ::testing::TestWithParam<LostOutput> {};

// Output that cannot be written (a full disk) is a failure with its reason.
TEST_P(ReplayToolOutputLost, ExitsWithTheReason) {
  // On Linux /dev/full opens normally and fails each write for lack of space. An ofstream buffers,
  // so a short output may fail no earlier than the flush: the tool has to flush before it settles
  // its status.
  std::ofstream full("/dev/full");
  ASSERT_TRUE(full.is_open());
  std::istringstream in(GetParam().input);
  const ToolRun run = runToolOn(GetParam().args, in, &full);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, GetParam().err);
}

constexpr std::string_view kDiskFull =
    "saikoro-replay: cannot write the output: No space left on device\n";

// Help text is checked like a log, since it goes to the same output. In the last case two things
// go wrong: both reasons are printed, the lost output first, and its status 2 wins over the 1 of a
// failed line.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ReplayToolOutputLost,
    ::testing::Values(
        LostOutput{"Log", {"-"}, std::string(kTwoSixesAndStop), std::string(kDiskFull)},
        LostOutput{"Json", {"--json", "-"}, std::string(kTwoSixesAndStop), std::string(kDiskFull)},
        LostOutput{"Help", {"--help"}, "", std::string(kDiskFull)},
        LostOutput{"FailedLine",
                   {"-"},
                   "showEffectDescription warp\nexpect gold 1\n",
                   std::string(kDiskFull) + "-: line 2: expect: gold is 0, expected 1\n"}),
    [](const auto& info) { return info.param.name; });

TEST(ReplayTool, HelpDescribesEveryCommand) {
  const ToolRun run = runTool({"--help"});
  EXPECT_EQ(run.status, 0);
  // Goes through the command table itself, so a command added there is covered without a change
  // here. The usage must stand on a line of its own, indented by two blanks.
  for (const CommandHelp& command : scriptCommandHelp()) {
    EXPECT_THAT(run.out, HasSubstr("  " + std::string(command.usage) + "\n")) << command.usage;
  }
}

}  // namespace
}  // namespace saikoro
