#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace saikoro {

// saikoro-replay [--json] SCRIPT: runs a scenario script (SCRIPT "-" reads
// standard input) and prints the run log, oldest line first, or with --json
// the final state. `args` are the arguments after the program name. Returns
// the exit status: 0 when the script ran to its end, 1 when a line failed
// (the message on `err`), 2 for a bad command line or an unreadable script.
int runReplayTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

}  // namespace saikoro
