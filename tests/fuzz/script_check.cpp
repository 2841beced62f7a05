/*
 * Plays one input through the replay tool in memory and judges the answer by its exit status and
 * its two output streams. The input is counted first, which turns oversized input away before the
 * tool runs and gives the line total that a reported line number is later held against. A wrong
 * answer ends the process through broken, so a result of true means that the answer fitted.
 */
#include "script_check.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/record/run_record.hpp"
#include "app/scenario/replay_tool.hpp"
#include "app/scenario/script_lines.hpp"

namespace saikoro::fuzz {
namespace {

// The lines of a script as the parser numbers them, and those that are
// neither blank nor comments.
struct LineCount {
  long long lines = 0;
  int commands = 0;
};

LineCount countLines(std::string_view bytes) {
  LineCount count;
  ScriptLines lines(bytes);
  while (const std::optional<std::string_view> line = lines.next()) {
    ++count.lines;
    const std::size_t first = line->find_first_not_of(" \t");
    if (first != std::string_view::npos && (*line)[first] != '#') {
      ++count.commands;
    }
  }
  return count;
}

// The switch in checkScriptInput relies on this not returning: its default case has no return
// value of its own.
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
  const LineCount count = countLines(bytes);
  if (count.commands > kMaxCommands || bytes.size() > kMaxScriptBytes) {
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
  const long long lines = count.lines;
  switch (status) {
    case 0:
      if (!err.empty() || !out.str().starts_with('{')) {
        broken("a script that ran did not print just its state", err);
      }
      return true;
    case 1:
      // A run record is refused as a whole, with its reason on one line.
      if (looksLikeRunRecord(bytes)) {
        // The first newline must also be the last character, which rules out both a second line
        // and an unfinished one. The prefix is tested first, so err is not empty when 1 is taken
        // from its size.
        if (!err.starts_with("-: ") || err.find('\n') != err.size() - 1) {
          broken("a refused record did not say why in one line", err);
        }
        return true;
      }
      if (const long long line = errorLine(err); line < 1 || line > lines) {
        broken(fmt::format("a failed script did not name one of its {} lines", lines), err);
      }
      return true;
    default:
      broken(fmt::format("exit status {}", status), err);
  }
}

}  // namespace saikoro::fuzz
