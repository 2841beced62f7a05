// saikoro-sim run as a process, as a designer or a CI step runs it: what it
// refuses, and how it fails, before wasting a simulation where it can.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// What one shell run left behind: the exit status as runShell maps it, and the full text of both
// output streams.
struct Finished {
  int status;
  std::string out;
  std::string err;
};

// Reads the file as raw bytes up to its end. A file that cannot be opened gives an empty string,
// so the result does not tell a missing file from an empty one.
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch directory of its own for each test (ctest runs them side by side).
class Scratch {
 public:
  Scratch() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // after the call it holds the name of the directory that was made.
    std::string pattern = (std::filesystem::temp_directory_path() / "sim-tool-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    m_path = pattern;
  }
  ~Scratch() { std::filesystem::remove_all(m_path); }
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// Runs `command` in the shell, with $SIM the simulator and $DIR a scratch
// directory.
Finished runShell(const std::string& command, const Scratch& scratch) {
  // Both capture files lie in $DIR itself, so a command must not use the names stdout and stderr
  // there for files of its own.
  const std::filesystem::path out = scratch.path() / "stdout";
  const std::filesystem::path err = scratch.path() / "stderr";
  // SAIKORO_SIM_TOOL has to expand to a string literal, since it is joined to its neighbours by
  // adjacency. The paths stand in single quotes and so must not contain one. The parentheses run
  // the command in a subshell: its cd, ulimit or exec ends with it, and both redirections cover
  // all its steps. A redirection inside the command, such as > /dev/full, takes precedence and
  // leaves the capture file empty.
  const std::string line = "SIM='" SAIKORO_SIM_TOOL "' DIR='" + scratch.path().string() +
                           "'; export SIM DIR; (" + command + ") >'" + out.string() + "' 2>'" +
                           err.string() + "'";
  const int raw = std::system(line.c_str());
  // A shell ended by a signal is reported as 128 plus the signal's number, as shells do
  // themselves: an abort, signal 6 on Linux, gives 134, which no test here can take for its
  // expected 0, 1 or 2.
  const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return {status, contents(out), contents(err)};
}

// One command that must fail. The name becomes part of the test's name, so it has to be unique and
// made of letters and digits. The expected error is a prefix, which lets a row stop before text
// that depends on the machine, such as the highest thread count.
struct Refusal {
  std::string name;
  std::string command;
  int status;
  std::string err;  // its start
};

class SimToolFailure : public ::testing::TestWithParam<Refusal> {};

// Nothing is played when the command line or the chart's file is wrong:
// the report would be lost anyway.
TEST_P(SimToolFailure, SaysWhyAndExits) {
  const Scratch scratch;
  const Finished finished = runShell(GetParam().command, scratch);
  EXPECT_EQ(finished.status, GetParam().status);
  EXPECT_THAT(finished.err, StartsWith(GetParam().err));
  // The C++ runtime prints this word when an exception goes uncaught. It could follow a correct
  // first line, which the prefix check above would let through.
  EXPECT_THAT(finished.err, ::testing::Not(HasSubstr("terminate")));
  EXPECT_EQ(finished.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SimToolFailure,
    ::testing::Values(
        // Runs per preset times presets would overflow a 64-bit count.
        Refusal{"RunsOverflowAllPresets", "$SIM --runs 2000000000000000000 --seed 1", 2,
                "saikoro-sim: --runs 2000000000000000000 for 5 preset(s) makes more than the "
                "1000000000000 runs one simulation may play\n"},
        Refusal{"RunsOverflowToFour", "$SIM --runs 3689348814741910324 --json", 2,
                "saikoro-sim: --runs 3689348814741910324 for 5 preset(s) makes more than"},
        Refusal{"RunsJustOverTheLimit", "$SIM --runs 200000000001", 2,
                "saikoro-sim: --runs 200000000001 for 5 preset(s) makes more than"},
        Refusal{"LevelAboveTen", "$SIM --level 11 --runs 1", 2,
                "saikoro-sim: --level wants a whole number from 0 to 10, not '11'\n"},
        Refusal{"MergeAcrossLevels",
                "cd \"$DIR\" && $SIM --runs 4 --seed 1 --preset test --shard 1/2 --json > a.json "
                "&& $SIM --runs 4 --seed 1 --preset test --shard 2/2 --json --level 2 > b.json "
                "&& $SIM merge a.json b.json",
                1, "saikoro-sim: "},
        Refusal{"ThreadsAboveTheCap", "$SIM --threads 100000 --runs 1", 2,
                "saikoro-sim: --threads wants a whole number from 1 to "},
        Refusal{"ChartOnADirectory", "$SIM --runs 1 --preset test --seed 1 --chart /", 1,
                "saikoro-sim: cannot write the chart to /: Is a directory\n"},
        Refusal{"ChartWithoutAName", "$SIM --runs 1 --preset test --seed 1 --chart ''", 2,
                "saikoro-sim: --chart wants a file name\n"},
        Refusal{"ReportOnAFullDisk", "$SIM --runs 1 --preset test --seed 1 > /dev/full", 1,
                "saikoro-sim: cannot write the output: No space left on device\n"},
        Refusal{"HelpOnAFullDisk", "$SIM --help > /dev/full", 1,
                "saikoro-sim: cannot write the output: No space left on device\n"},
        Refusal{"ShardWithoutJson", "$SIM --runs 1 --seed 1 --shard 1/2", 2,
                "saikoro-sim: --shard prints a partial report for saikoro-sim merge: add --json\n"},
        Refusal{"ShardWithoutSeed", "$SIM --runs 1 --shard 1/2 --json", 2,
                "saikoro-sim: --shard needs --seed: every shard must play the same simulation\n"},
        Refusal{"ShardPastTheCount", "$SIM --runs 1 --seed 1 --shard 3/2 --json", 2,
                "saikoro-sim: --shard wants I/N with 1 <= I <= N <= 1000000, not '3/2'\n"},
        Refusal{"SweepWithoutGrid", "$SIM sweep --runs 1 --seed 1", 2,
                "saikoro-sim: sweep wants --data-grid GRID.json\n"},
        Refusal{"MergeWithoutParts", "$SIM merge --json", 2,
                "saikoro-sim: merge wants the partial reports of every shard\n"},
        Refusal{"MissingDataFile", "$SIM --runs 1 --seed 1 --data /nonexistent/d.json", 1,
                "saikoro-sim: cannot read /nonexistent/d.json: No such file or directory\n"},
        Refusal{"EndlessDataFile", "$SIM --runs 1 --seed 1 --data /dev/zero", 1,
                "saikoro-sim: cannot read /dev/zero: larger than 64 MiB, the most the simulator "
                "reads from a file\n"},
        Refusal{"DataFileIsAFolder", "cd \"$DIR\" && $SIM --runs 1 --seed 1 --data .", 1,
                "saikoro-sim: cannot read .: Is a directory\n"},
        Refusal{"BadDataFile",
                "cd \"$DIR\" && echo '{\"enemies\": {\"n1\": {\"hp\": 0}}}' > d.json && "
                "$SIM --runs 1 --seed 1 --data d.json",
                1,
                "saikoro-sim: d.json: enemies.n1.hp: wants a whole number from 1 to 9999, not 0\n"},
        Refusal{"BadGridValue",
                "cd \"$DIR\" && echo '{\"items.purifier.price\": [8, -1]}' > g.json && "
                "$SIM sweep --data-grid g.json --runs 1 --seed 1",
                1,
                "saikoro-sim: g.json: items.purifier.price: wants a whole number from 0 to 9999, "
                "not -1\n"},
        Refusal{"MergeWithAShardMissing",
                "cd \"$DIR\" && $SIM --runs 3 --seed 1 --preset test --shard 1/2 --json > a.json "
                "&& $SIM merge a.json",
                1, "saikoro-sim: shard 2/2 missing\n"}),
    [](const auto& info) { return info.param.name; });

// A designer's shards, merged by the tool, print what one process prints.
TEST(SimTool, MergedShardsPrintTheUnshardedReportByteForByte) {
  // The passes share this directory, so the script removes the old parts first. If the counts went
  // from 3 to 2, a leftover part-3.json would otherwise match the merge's glob.
  const Scratch scratch;
  for (const int shards : {1, 2, 3, 7}) {
    // Doubled braces come out of fmt as single ones, and {0} is the shard count. Each pipeline
    // takes its status from cmp, so a merge that fails shows up as output that differs from the
    // whole report.
    const std::string script = fmt::format(
        "cd \"$DIR\" && rm -f part-*.json && "
        "echo '{{\"bosses\": {{\"boss4\": {{\"triggerEvery\": 3}}}}}}' > d.json && "
        "args='--runs 20 --seed 4 --data d.json' && "
        "for i in $(seq 1 {0}); do $SIM $args --shard $i/{0} --json > part-$i.json; done && "
        "$SIM $args > whole.txt && $SIM merge part-*.json | cmp whole.txt - && "
        "$SIM $args --json > whole.json && $SIM merge --json part-*.json | cmp whole.json -",
        shards);
    const Finished finished = runShell(script, scratch);
    EXPECT_EQ(finished.status, 0) << shards << " shards: " << finished.out << finished.err;
  }
}

// Level 0 is the game as it is: its report is the one without --level. A
// level's shards merge into its own report.
TEST(SimTool, ALevelIsPartOfTheReportAndOfItsShards) {
  const Scratch scratch;
  const Finished finished = runShell(
      "cd \"$DIR\" && args='--runs 20 --seed 4 --preset normal --policy expert' && "
      "$SIM $args > plain.txt && $SIM $args --level 0 | cmp plain.txt - && "
      "$SIM $args --json > plain.json && $SIM $args --json --level 0 | cmp plain.json - && "
      "for i in 1 2; do $SIM $args --level 3 --shard $i/2 --json > part-$i.json; done && "
      "$SIM $args --level 3 > level.txt && $SIM merge part-*.json | cmp level.txt - && "
      "grep -x 'challenge level 3' level.txt",
      scratch);
  EXPECT_EQ(finished.status, 0) << finished.out << finished.err;
}

TEST(SimTool, AMissingDirectoryForTheChartIsNamedWithItsReason) {
  const Scratch scratch;
  const Finished finished =
      runShell("$SIM --runs 1 --preset test --seed 1 --chart \"$DIR/none/chart.png\"", scratch);
  EXPECT_EQ(finished.status, 1);
  EXPECT_EQ(finished.err, "saikoro-sim: cannot write the chart to " +
                              (scratch.path() / "none/chart.png").string() +
                              ": No such file or directory\n");
  EXPECT_EQ(finished.out, "");
}

// A thread that cannot start (here: no address space left for its stack)
// is a message and exit status 1, once the threads already started are
// joined, not an abort.
TEST(SimTool, AThreadThatCannotStartEndsWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
  const Scratch scratch;
  // ulimit counts in KiB, and glibc sizes a new thread's stack by the stack limit. One stack of
  // 2000000 fits into the 3000000 of address space, a second does not, so it is thread 2 that
  // fails.
  const Finished finished = runShell(
      "ulimit -s 2000000 && ulimit -v 3000000 && "
      "exec $SIM --threads 2 --runs 1 --preset test --seed 1",
      scratch);
  EXPECT_EQ(finished.status, 1);
  EXPECT_THAT(finished.err, StartsWith("saikoro-sim: cannot start thread 2 of 2: "));
  EXPECT_EQ(finished.out, "");
}

// The chart's name goes to the system byte for byte: a name that is not
// UTF-8 is written under that very name.
TEST(SimTool, WritesTheChartUnderANameThatIsNotUtf8) {
  const Scratch scratch;
  // The shell's printf turns the octal escape into the single byte 0xFF, which occurs nowhere in
  // valid UTF-8.
  const Finished finished = runShell(
      "$SIM --runs 2 --preset test --seed 1 --chart \"$DIR/chart-$(printf '\\377').png\"", scratch);
  EXPECT_EQ(finished.status, 0) << finished.err;
  const std::filesystem::path chart = scratch.path() / "chart-\xff.png";
  // Stops here if the file is missing, as contents would return an empty string and the next check
  // would blame the format.
  ASSERT_TRUE(std::filesystem::exists(chart));
  // The eight-byte signature that opens every PNG file.
  EXPECT_THAT(contents(chart), StartsWith("\x89PNG\r\n\x1a\n"));
}

// Only the chart program loads Qt: a simulation without a chart starts with
// none of Qt's libraries, and while it plays it has loaded none.
TEST(SimTool, PlaysWithNoQtLibraryLoaded) {
  const Scratch scratch;
  const Finished linked = runShell("ldd \"$SIM\"", scratch);
  ASSERT_EQ(linked.status, 0) << linked.err;
  EXPECT_THAT(linked.out, HasSubstr("libfmt"));
  EXPECT_THAT(linked.out, Not(HasSubstr("libQt")));

  const Finished playing = runShell(
      "$SIM --runs 1000000000 --preset test --seed 1 --threads 1 >/dev/null & pid=$!; "
      "sleep 0.3; cat /proc/$pid/maps; kill $pid",
      scratch);
  EXPECT_THAT(playing.out, HasSubstr("libfmt"));
  EXPECT_THAT(playing.out, Not(HasSubstr("libQt")));
}

}  // namespace
