#pragma once

#include <string>
#include <vector>

#include "run_log.hpp"
#include "text_language.hpp"

// The text of the run log, made only where the log is shown or printed, in
// the language asked for: the message's format and the names of the table
// entries it names, as the language says them, with its numbers put in.
namespace saikoro {

std::string logLine(const LogEntry& entry, const TextLanguage& language);

// Every line of `log`, oldest first.
std::vector<std::string> logLines(const RunLog& log, const TextLanguage& language);

}  // namespace saikoro
