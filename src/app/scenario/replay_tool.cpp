#include "app/scenario/replay_tool.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/record/run_record.hpp"
#include "app/scenario/fd_streambuf.hpp"
#include "app/scenario/json_value.hpp"
#include "app/scenario/scenario_runner.hpp"
#include "app/scenario/state_json.hpp"
#include "core/log_text.hpp"
#include "core/shown_text.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kProgram = "saikoro-replay";

constexpr std::string_view kHelpIntro = R"(Usage: saikoro-replay [--json] [--lang CODE] SCRIPT
       saikoro-replay --verify RECORD
Runs a Saikoro scenario script through the game's controller and prints the
run log, one line per entry, oldest first. SCRIPT "-" reads standard input.
A script holds at most 1 MiB.

SCRIPT may also be a run record: the game's autosave, or a record saved from
the end of a run (a JSON object). It is replayed as the game resumes it,
with the run's own seed; a record the rules refuse stops with exit status 1.

  --json   print the final state instead: field names as in GameState,
           enumeration values by name, absent values as null, maps as
           objects in their own order (die boosts keyed by face position)
  --lang CODE
           print the log in that language: ja (the game's own Japanese,
           the default) or en (English)
  --verify check that a run record proves its result: its skills offered
           are those of its seed, its actions are all taken by the rules and
           end in the state its check gives. Prints one line ("verified: won
           on floor 6, 23/40 HP, 412 actions, seed 12345") and exits 0, or
           prints why not and exits 1. A record older than version 3 holds
           no check and is not verified.
  --help   show this help

A script is plain text (UTF-8), one command per line; a line ends at LF,
CR LF or CR. Blank lines and lines whose first non-blank character is '#'
are ignored. The run is made at the first
command other than preset, seed and draws. Every random draw of the rules
comes from the draws lines, in order; past their end, from the seed if one
is given. Setup commands change the state directly, log nothing and draw
nothing.

Commands:
)";

constexpr std::string_view kHelpOutro = R"(
Names are those of the --json output: items (rerollToken, safetyNet, doubler,
limitBreak, allInSwitch, healPack, armorPlating, purifier), skills
(lifeInsurance, safety, littleExtra, lastStand, calculator) and effects
(warp, recoil, foresight, focus, blessing, vulnerable, inconsistency).

The first bad line stops the run with "line N: ..." on standard error and
exit status 1: an unknown command or bad argument, a failed expectation, a
draw the rules did not ask for in that form, or scripted draws left unused
at the end. Whatever the run reached is still printed.

Exit status: 0 when the script ran to its end, 1 when a line failed, 2 for
a bad command line, a script that cannot be read or is too large, or output
that cannot be written.

Example:
  preset 4
  draws 0 0
  roll
  roll
  stop
  expect enemy.hp 3
  expect-log "🛑 STOP：BANK 12 → 確定ダメージ 12"
)";

// `text` broken into lines of at most `width` columns, each indented.
std::string wrapped(std::string_view text, std::string_view indent, std::size_t width) {
  // The width includes the indent and is counted in bytes, so text outside ASCII breaks earlier
  // than it looks. A word longer than a line is not split.
  std::string out;
  std::size_t column = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The 1 is the space before the word. With width 78 and column 70, a word of 7 bytes still
    // fits and one of 8 starts a new line.
    if (column > 0 && column + 1 + word.size() > width) {
      out += '\n';
      column = 0;
    }
    if (column == 0) {
      out += indent;
      column = indent.size();
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + '\n';
}

void printHelp(std::ostream& out) {
  constexpr std::size_t kWidth = 78;
  out << kHelpIntro;
  // The list comes from the script commands' own help table and is not repeated here.
  for (const CommandHelp& command : scriptCommandHelp()) {
    out << "  " << command.usage << '\n' << wrapped(command.meaning, "      ", kWidth);
  }
  out << kHelpOutro;
}

// The script's text, or why there is none.
struct ScriptText {
  // Empty when reading failed, and then `problem` holds the reason. An empty script is a present,
  // empty text.
  std::optional<std::string> text;
  std::string problem;
};

ScriptText readScript(const std::string& path, std::istream& in) {
  try {
    std::string text;
    if (path == "-") {
      // One byte over the limit is enough to tell that the input is too large, without reading all
      // of it; a script of exactly the limit still passes.
      text = readAtMost(*in.rdbuf(), kMaxScriptBytes + 1);
    } else {
      FdStreambuf file(path);
      text = readAtMost(file, kMaxScriptBytes + 1);
    }
    if (text.size() > kMaxScriptBytes) {
      return {std::nullopt,
              fmt::format("the script is larger than {} bytes ({} MiB), the most a script may hold",
                          kMaxScriptBytes, kMaxScriptBytes >> 20)};
    }
    return {std::move(text), {}};
  } catch (const std::system_error& e) {
    return {std::nullopt, e.code().message()};
  }
}

// Prints with `print` to `out` and flushes it; false, with the reason on
// `err`, when the output was lost (a full disk, a closed pipe).
template <class Print>
bool written(std::ostream& out, std::ostream& err, Print print) {
  // Cleared so that an error left by an earlier call is not given as the reason for this one.
  errno = 0;
  print();
  // Buffered output may fail only when it is pushed out, so the stream is tested after the flush.
  out.flush();
  if (out) {
    return true;
  }
  // Saved before anything is written to `err`, since that may change errno.
  const int error = errno;
  err << fmt::format("{}: cannot write the output{}{}\n", kProgram, error != 0 ? ": " : "",
                     error != 0 ? std::strerror(error) : "");
  return false;
}

// What the command line asks to print, and in which language.
struct Output {
  bool json = false;
  const TextLanguage* language = &sourceLanguage();
};

void printResult(const GameState& state, const Output& output, std::ostream& out) {
  if (output.json) {
    out << writeJson(toJson(state), 2) << '\n';
    return;
  }
  for (const std::string& line : logLines(state.log, *output.language)) {
    out << line << '\n';
  }
}

// The run's standing in words: "won", "lost" or "in progress".
std::string_view standing(const GameState& state) {
  if (!state.outcome) {
    return "in progress";
  }
  return *state.outcome == RunOutcome::win ? "won" : "lost";
}

// A record proves its result when it holds a check and resumes as the game
// resumes it: the offer, every action and the check all hold.
int verifyRecord(std::string_view text, std::string_view shownPath, std::ostream& out,
                 std::ostream& err) {
  RunRecord record;
  GameState state;
  try {
    record = readRunRecord(text);
    if (!record.check) {
      throw RunRecordError("the record holds no check (made before record version 3)");
    }
    state = StateContainer().verify(record);
  } catch (const RunRecordError& e) {
    err << fmt::format("{}: not verified: {}\n", shownPath, e.what());
    return 1;
  }
  return written(out, err,
                 [&] {
                   out << fmt::format("verified: {} on floor {}, {}/{} HP, {} actions, seed {}\n",
                                      standing(state), state.floor, state.player.hp,
                                      state.player.maxHp, record.actions.size(), record.seed);
                 })
             ? 0
             : 2;
}

// A run record (a saved run, or one a player sent) is rebuilt as the game
// resumes it, so a record that plays here plays the same in the game.
int replayRecord(std::string_view text, std::string_view shownPath, const Output& output,
                 std::ostream& out, std::ostream& err) {
  StateContainer container;
  try {
    container.resume(readRunRecord(text));
  } catch (const RunRecordError& e) {
    err << fmt::format("{}: {}\n", shownPath, e.what());
    return 1;
  }
  return written(out, err, [&] { printResult(container.game().state(), output, out); }) ? 0 : 2;
}

}  // namespace

int runReplayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, const LanguageByCode& languages) {
  Output output;
  bool verify = false;
  std::optional<std::string> scriptPath;
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    if (*arg == "--help" || *arg == "-h") {
      return written(out, err, [&] { printHelp(out); }) ? 0 : 2;
    }
    if (*arg == "--json") {
      output.json = true;
    } else if (*arg == "--lang") {
      if (++arg == args.end()) {
        err << fmt::format("{}: --lang needs a language: ja or en (see --help)\n", kProgram);
        return 2;
      }
      output.language = *arg == "ja" ? &sourceLanguage() : languages ? languages(*arg) : nullptr;
      if (output.language == nullptr) {
        err << fmt::format("{}: unknown language \"{}\" (ja or en, see --help)\n", kProgram,
                           shownText(*arg));
        return 2;
      }
    } else if (*arg == "--verify") {
      verify = true;
    } else if (arg->starts_with("--") || (arg->starts_with('-') && *arg != "-") || scriptPath) {
      err << fmt::format("{}: unexpected argument \"{}\" (see --help)\n", kProgram,
                         shownText(*arg));
      return 2;
    } else {
      scriptPath = *arg;
    }
  }
  if (!scriptPath) {
    err << fmt::format("{}: no script given (see --help)\n", kProgram);
    return 2;
  }
  if (verify && output.json) {
    err << fmt::format("{}: --verify prints no state: leave out --json (see --help)\n", kProgram);
    return 2;
  }
  const std::string shownPath = shownText(*scriptPath);
  const ScriptText script = readScript(*scriptPath, in);
  if (!script.text) {
    err << fmt::format("{}: cannot read {}: {}\n", kProgram, shownPath, script.problem);
    return 2;
  }

  if (verify) {
    return verifyRecord(*script.text, shownPath, out, err);
  }
  if (looksLikeRunRecord(*script.text)) {
    return replayRecord(*script.text, shownPath, output, out, err);
  }
  ScenarioRunner runner;
  try {
    runner.run(parseScript(*script.text));
  } catch (const ScenarioError& e) {
    const bool printed = written(out, err, [&] {
      if (runner.hasRun()) {
        printResult(runner.state(), output, out);
      }
    });
    err << fmt::format("{}: {}\n", shownPath, e.what());
    return printed ? 1 : 2;
  }
  return written(out, err, [&] { printResult(runner.state(), output, out); }) ? 0 : 2;
}

}  // namespace saikoro
