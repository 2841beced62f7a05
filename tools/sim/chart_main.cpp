// saikoro-sim-chart: draws the chart of a simulation or a sweep. It reads
// the outcome as a partial report on its standard input and writes the PNG
// picture to its standard output. saikoro-sim runs it for --chart, so that
// only this program loads Qt.
#include <fmt/format.h>

#include <QGuiApplication>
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

// Qt's offscreen platform complains about a missing runtime directory,
// which a picture written to standard output does not need.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("QStandardPaths:")) {
    return;
  }
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qInstallMessageHandler(quietHandler);
  const QGuiApplication app(argc, argv);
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
