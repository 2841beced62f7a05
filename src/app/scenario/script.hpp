#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/game_notifier.hpp"
#include "core/action.hpp"
#include "core/rng.hpp"

namespace saikoro {

// A scenario script: plain text, one command per line, that plays a run
// through the controller and checks what happened. `saikoro-replay --help`
// describes the format.
namespace scenario {

struct Preset {
  int index = 0;
};
struct Seed {
  std::uint64_t seed = 0;
};
struct Draws {
  std::vector<ScriptedRng::Draw> draws;
};
// Changes the state directly: logs nothing, draws nothing.
struct Setup {
  std::function<GameState(const GameState&)> apply;
};
struct Expect {
  std::string path;
  std::string value;
};
struct ExpectLog {
  std::string line;
};
struct ExpectNoLog {
  std::string text;
};

// A player action, dispatched to the controller.
using Command =
    std::variant<Preset, Seed, Draws, Setup, saikoro::Action, Expect, ExpectLog, ExpectNoLog>;

}  // namespace scenario

struct ScriptCommand {
  int line = 0;      // 1-based line number in the script
  std::string name;  // the command word
  scenario::Command command;
};

using Script = std::vector<ScriptCommand>;

// A bad script line: what() reads "line N: <problem>".
class ScenarioError : public std::runtime_error {
 public:
  ScenarioError(int line, std::string_view problem);
  int line() const { return m_line; }

 private:
  int m_line;
};

// Parses a whole script; throws ScenarioError at the first bad line.
Script parseScript(std::string_view text);

// The commands, as the tool's help lists them.
struct CommandHelp {
  std::string_view usage;
  std::string_view meaning;
};
std::span<const CommandHelp> scriptCommandHelp();

}  // namespace saikoro
