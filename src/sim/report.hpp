#pragma once

#include <string>
#include <vector>

#include "sim/summary.hpp"

namespace saikoro::sim {

// The report for people: a comparison of the presets, then one table per
// preset. It holds nothing that depends on the machine or the number of
// threads, so the same seed always gives the same text.
std::string textReport(const ReportHeading& heading, const std::vector<PresetSummary>& presets);

// The same figures as JSON, for machines. Rates without any run behind
// them are null; intervals are [low, high].
std::string jsonReport(const ReportHeading& heading, const std::vector<PresetSummary>& presets);

}  // namespace saikoro::sim
