#pragma once

#include <string>
#include <vector>

#include "sim/summary.hpp"

namespace saikoro::sim {

// Draws the report as a PNG picture: the win rate of each preset with its
// 95% interval, and for each preset the share of runs that reached every
// floor.
std::string chartPng(const ReportHeading& heading, const std::vector<PresetSummary>& presets);

}  // namespace saikoro::sim
