#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace saikoro {

// The largest script the tool reads: 1 MiB, some hundred thousand commands,
// far more than any run takes. A parsed and played script takes about 30
// times its size in memory, so a larger file is refused rather than read.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

// saikoro-replay [--json] SCRIPT: runs a scenario script or replays a run
// record (SCRIPT "-" reads standard input) and prints the run log, oldest line first, or with
// --json the final state. With --verify it checks that a run record proves its result and prints
// one line saying so (exit status 0) or why not (1). `args` are the arguments after the program
// name. Returns the exit status: 0 when the script ran to its end, 1 when a line failed or a record
// was refused (the message on `err`), 2 for a bad command line, a script that cannot be read (a
// missing file, a directory, a read error: `in` reports one by throwing std::system_error, as
// FdStreambuf does) or is larger than kMaxScriptBytes, or output that cannot be written.
int runReplayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

}  // namespace saikoro
