// saikoro-sim: the balance simulator. Plays many complete runs through the
// game's controller with a simple policy and reports how each die preset
// fares. See the README's section for designers.
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "chart.hpp"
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

int run(const Options& options) {
  const auto policy = makePolicy(options.policy);
  SimulationConfig config;
  config.presets = options.presets;
  config.runs = options.runs;
  config.seed = options.seed ? *options.seed : drawnSeed();
  config.threads = options.threads;
  config.skill = options.skill;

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

  if (options.chartPath && !writeChart(*options.chartPath, heading, summaries)) {
    fmt::print(stderr, "saikoro-sim: cannot write the chart to {}\n", *options.chartPath);
    return 1;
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
    return 0;
  }
  try {
    return run(*parsed.options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "saikoro-sim: {}\n", error.what());
    return 1;
  }
}
