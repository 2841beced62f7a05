#include "script_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/replay_tool.hpp"

namespace saikoro::fuzz {
namespace {

// Lines that are neither blank nor comments, as the parser counts them.
int commandLines(std::string_view bytes) {
  int commands = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && line[first] != '#') {
      ++commands;
    }
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return commands;
}

[[noreturn]] void broken(std::string_view what, std::string_view err) {
  fmt::print(stderr, "scenario script check: {}\nerror stream: {}\n", what, err);
  std::abort();
}

// The N of an error stream "-: line N: …", or 0 when it does not read so.
long long errorLine(std::string_view err) {
  constexpr std::string_view prefix = "-: line ";
  if (!err.starts_with(prefix)) {
    return 0;
  }
  err.remove_prefix(prefix.size());
  long long line = 0;
  const auto [end, error] = std::from_chars(err.data(), err.data() + err.size(), line);
  if (error != std::errc() || !std::string_view(end, err.data() + err.size()).starts_with(": ")) {
    return 0;
  }
  return line;
}

}  // namespace

bool checkScriptInput(std::string_view bytes) {
  if (commandLines(bytes) > kMaxCommands) {
    return false;
  }
  std::istringstream in{std::string(bytes)};
  std::ostringstream out;
  std::ostringstream errStream;
  int status = -1;
  try {
    status = runReplayTool({"--json", "-"}, in, out, errStream);
  } catch (const std::exception& e) {
    broken(fmt::format("the replay tool threw: {}", e.what()), errStream.str());
  }
  const std::string err = errStream.str();
  const long long lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
  switch (status) {
    case 0:
      if (!err.empty() || !out.str().starts_with('{')) {
        broken("a script that ran did not print just its state", err);
      }
      return true;
    case 1:
      if (const long long line = errorLine(err); line < 1 || line > lines) {
        broken(fmt::format("a failed script did not name one of its {} lines", lines), err);
      }
      return true;
    default:
      broken(fmt::format("exit status {}", status), err);
  }
}

}  // namespace saikoro::fuzz
