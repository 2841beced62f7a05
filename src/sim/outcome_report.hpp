#pragma once

#include <string>
#include <vector>

#include "sim/partial_report.hpp"
#include "sim/summary.hpp"
#include "sim/sweep_report.hpp"

namespace saikoro::sim {

// The heading of an outcome's report. A sweep's overrides are those of its
// base data, the changes that every variant shares.
ReportHeading headingOf(const Outcome& outcome);

// What each preset made of a plain simulation's one balance.
std::vector<PresetSummary> summariesOf(const Variant& variant);

// A sweep's rows: each variant's values on the grid's paths and its
// summaries.
std::vector<SweepRow> sweepRowsOf(const Outcome& outcome);

// The whole report of a finished simulation or sweep, as text or JSON. The
// same outcome always gives the same bytes, however it was played or
// merged.
std::string reportOf(const Outcome& outcome, bool json);

}  // namespace saikoro::sim
