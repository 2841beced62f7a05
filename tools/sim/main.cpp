// saikoro-sim: the balance simulator. Plays many complete runs through the
// game's controller with a simple policy and reports how each die preset
// fares. See the README's section for designers.
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "chart.hpp"
#include "chart_file.hpp"
#include "options.hpp"
#include "progress_bar.hpp"
#include "sim/policy.hpp"
#include "sim/report.hpp"
#include "sim/simulation.hpp"
#include "sim/summary.hpp"

namespace {

using namespace saikoro::sim;

int machineThreads() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::uint64_t drawnSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Flushes standard output; false, with the reason on standard error, when
// the output was lost (a full disk, a closed pipe).
bool flushedStdout() {
  if (std::fflush(stdout) == 0) {
    return true;
  }
  fmt::print(stderr, "saikoro-sim: cannot write the output: {}\n", std::strerror(errno));
  return false;
}

int run(const Options& options) {
  const auto policy = makePolicy(options.policy);
  SimulationConfig config;
  config.presets = options.presets;
  config.runs = options.runs;
  config.seed = options.seed ? *options.seed : drawnSeed();
  config.threads = options.threads;
  config.skill = options.skill;
  std::optional<ChartFile> chart;
  if (options.chartPath) {
    chart.emplace(*options.chartPath);
  }

  const bool terminal = isatty(fileno(stderr)) != 0;
  const std::int64_t total = config.runs * static_cast<std::int64_t>(config.presets.size());
  std::atomic<std::int64_t> done{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<PresetResult> results;
  {
    const ProgressBar bar(stderr, terminal, total, done);
    results = simulate(config, *policy, &done);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (terminal) {
    fmt::print(stderr, "{} runs in {:.2f} s: {:.0f} runs/s on {} thread(s)\n", total, seconds,
               static_cast<double>(total) / seconds, config.threads);
  }

  std::vector<PresetSummary> summaries;
  for (const PresetResult& result : results) {
    summaries.push_back(summarize(result));
  }
  const ReportHeading heading{policy->name(), config.runs, config.seed, config.skill};
  fmt::print("{}", options.json ? jsonReport(heading, summaries) : textReport(heading, summaries));
  if (!flushedStdout()) {
    return 1;
  }
  if (chart) {
    chart->write(chartPng(heading, summaries));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = parseOptions(args, machineThreads());
  if (!parsed.options) {
    fmt::print(stderr, "saikoro-sim: {}\n\n{}", parsed.error, kUsage);
    return 2;
  }
  if (parsed.options->help) {
    fmt::print("{}", kUsage);
    return flushedStdout() ? 0 : 1;
  }
  try {
    return run(*parsed.options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "saikoro-sim: {}\n", error.what());
    return 1;
  }
}
