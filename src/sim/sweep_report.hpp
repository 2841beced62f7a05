#pragma once

#include <string>
#include <vector>

#include "sim/summary.hpp"

namespace saikoro::sim {

// One variant of a sweep: its values on the grid's paths (compact JSON)
// and what each preset made of it.
struct SweepRow {
  std::vector<std::string> values;
  std::vector<PresetSummary> presets;
};

// The sweep for people: one table, a line per variant and preset, with the
// win rate and its 95% interval. The heading's overrides are the base data
// the grid was set on.
std::string sweepTextReport(const ReportHeading& heading, const std::vector<std::string>& grid,
                            const std::vector<SweepRow>& rows);

// The same figures as JSON.
std::string sweepJsonReport(const ReportHeading& heading, const std::vector<std::string>& grid,
                            const std::vector<SweepRow>& rows);

}  // namespace saikoro::sim
