// saikoro-sim-chart: draws the chart of a simulation or a sweep. It reads
// the outcome as a partial report on its standard input and writes the PNG
// picture to its standard output. saikoro-sim runs it for --chart, so that
// only this program loads Qt.
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>

#include "chart.hpp"
#include "sim/outcome_report.hpp"
#include "sim/partial_report.hpp"

namespace {

using namespace saikoro::sim;

std::string chartOf(const Outcome& outcome) {
  const ReportHeading heading = headingOf(outcome);
  if (!outcome.grid.empty()) {
    return sweepChartPng(heading, outcome.grid, sweepRowsOf(outcome));
  }
  return chartPng(heading, summariesOf(outcome.variants.front()));
}

}  // namespace

int main() {
  try {
    const std::string report{std::istreambuf_iterator<char>(std::cin),
                             std::istreambuf_iterator<char>()};
    const std::string png = chartOf(readPartialReport(report, "standard input"));
    if (std::fwrite(png.data(), 1, png.size(), stdout) != png.size() || std::fflush(stdout) != 0) {
      fmt::print(stderr, "saikoro-sim-chart: cannot write the picture: {}\n", std::strerror(errno));
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "saikoro-sim-chart: {}\n", error.what());
    return 1;
  }
}
