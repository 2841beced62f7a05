#pragma once

#include <string>

#include "sim/partial_report.hpp"

namespace saikoro::sim {

// The chart of `outcome` as PNG bytes, drawn by saikoro-sim-chart, the
// program beside this one: only it loads Qt, so a simulation without a
// chart starts with none of Qt's libraries. The outcome goes to it as a
// partial report on its standard input. Throws std::runtime_error when the
// program cannot be started or fails.
std::string chartFromProgram(const Outcome& outcome);

}  // namespace saikoro::sim
