#include "app/scenario/replay_tool.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/scenario/json_value.hpp"
#include "app/scenario/scenario_runner.hpp"
#include "app/scenario/state_json.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kProgram = "saikoro-replay";

constexpr std::string_view kHelpIntro = R"(Usage: saikoro-replay [--json] SCRIPT
Runs a Saikoro scenario script through the game's controller and prints the
run log, one line per entry, oldest first. SCRIPT "-" reads standard input.

  --json   print the final state instead: field names as in GameState,
           enumeration values by name, absent values as null, maps as
           objects in their own order (die boosts keyed by face position)
  --help   show this help

A script is plain text, one command per line. Blank lines and lines whose
first non-blank character is '#' are ignored. The run is made at the first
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
  std::string out;
  std::size_t column = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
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
  for (const CommandHelp& command : scriptCommandHelp()) {
    out << "  " << command.usage << '\n' << wrapped(command.meaning, "      ", kWidth);
  }
  out << kHelpOutro;
}

std::optional<std::string> readScript(const std::string& path, std::istream& in) {
  std::ostringstream text;
  if (path == "-") {
    text << in.rdbuf();
    return text.str();
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  text << file.rdbuf();
  return text.str();
}

void printResult(ScenarioRunner& runner, bool json, std::ostream& out) {
  const GameState& state = runner.state();
  if (json) {
    out << writeJson(toJson(state), 2) << '\n';
    return;
  }
  for (const std::string& line : state.log) {
    out << line << '\n';
  }
}

}  // namespace

int runReplayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
  bool json = false;
  std::optional<std::string> scriptPath;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      printHelp(out);
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg.starts_with("--") || (arg.starts_with('-') && arg != "-") || scriptPath) {
      err << fmt::format("{}: unexpected argument \"{}\" (see --help)\n", kProgram, arg);
      return 2;
    } else {
      scriptPath = arg;
    }
  }
  if (!scriptPath) {
    err << fmt::format("{}: no script given (see --help)\n", kProgram);
    return 2;
  }
  const std::optional<std::string> text = readScript(*scriptPath, in);
  if (!text) {
    err << fmt::format("{}: cannot read {}\n", kProgram, *scriptPath);
    return 2;
  }

  ScenarioRunner runner;
  try {
    runner.run(parseScript(*text));
  } catch (const ScenarioError& e) {
    if (runner.hasRun()) {
      printResult(runner, json, out);
    }
    err << fmt::format("{}: {}\n", *scriptPath, e.what());
    return 1;
  }
  printResult(runner, json, out);
  return 0;
}

}  // namespace saikoro
