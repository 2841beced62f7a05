#pragma once

#include <string>
#include <vector>

#include "sim/summary.hpp"
#include "sim/sweep_report.hpp"

namespace saikoro::sim {

// Both need a QGuiApplication (QPainter's fonts), which the program makes.

// Draws the report as a PNG picture: the win rate of each preset with its
// 95% interval, and for each preset the share of runs that reached every
// floor.
std::string chartPng(const ReportHeading& heading, const std::vector<PresetSummary>& presets);

// Draws a sweep as a PNG picture: for every variant, the win rate of each
// preset with its 95% interval.
std::string sweepChartPng(const ReportHeading& heading, const std::vector<std::string>& grid,
                          const std::vector<SweepRow>& rows);

}  // namespace saikoro::sim
