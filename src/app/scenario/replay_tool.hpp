#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_language.hpp"

namespace saikoro {

// The largest script the tool reads: 1 MiB, some hundred thousand commands,
// far more than any run takes. A parsed and played script takes about 30
// times its size in memory, so a larger file is refused rather than read.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

// The language that --lang names by its code ("en"), or null for a code no
// language has.
using LanguageByCode = std::function<const TextLanguage*(std::string_view code)>;

// saikoro-replay [--json] [--lang CODE] SCRIPT: runs a scenario script or replays a run
// record (SCRIPT "-" reads standard input) and prints the run log, oldest line first, or with
// --json the final state. With --verify it checks that a run record proves its result and prints
// one line saying so (exit status 0) or why not (1). With --lang the log is printed in the language
// that `languages` gives for the code, in the game's Japanese otherwise. `args` are the arguments
// after the program name. Returns the exit status: 0 when the script ran to its end, 1 when a line
// failed or a record was refused (the message on `err`), 2 for a bad command line, a script that
// cannot be read (a missing file, a directory, a read error: `in` reports one by throwing
// std::system_error, as FdStreambuf does) or is larger than kMaxScriptBytes, or output that cannot
// be written.
int runReplayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, const LanguageByCode& languages = {});

}  // namespace saikoro
