#pragma once

#include <string_view>

namespace saikoro::fuzz {

// Scripts with more commands than this are left alone: the work of one
// input stays small, so a slow input means a real hang, not a long script.
inline constexpr int kMaxCommands = 400;

// Feeds `bytes` to the replay tool as a scenario script (with --json) and
// checks how it answers: a script that runs prints the final state and
// nothing on the error stream; any other answers with "line N: …" naming
// a line of the input. Anything else (an escaped exception, another exit
// status, a message without its line) is written to the console and
// aborts, so the fuzzer keeps the input. False when the input was left
// alone because it holds more than kMaxCommands commands, or more bytes
// than the tool reads (kMaxScriptBytes: it refuses those unread).
bool checkScriptInput(std::string_view bytes);

}  // namespace saikoro::fuzz
