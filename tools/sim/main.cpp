// saikoro-sim: the balance simulator. Plays many complete runs through the
// game's controller with a simple policy and reports how each die preset
// fares, on the game's balance or a designer's changes to it; splits the
// runs into shards for other machines and merges their partial reports.
// See the README's section for designers.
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

#include "chart_file.hpp"
#include "chart_program.hpp"
#include "options.hpp"
#include "progress_bar.hpp"
#include "sim/balance_data.hpp"
#include "sim/outcome_report.hpp"
#include "sim/partial_report.hpp"
#include "sim/policy.hpp"
#include "sim/sweep_grid.hpp"
#include "sim/variant_play.hpp"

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

// The partial reports of every shard, merged.
Outcome merged(const std::vector<std::string>& paths) {
  std::vector<Part> parts;
  for (const std::string& path : paths) {
    try {
      parts.push_back({path, readPartialReport(fileText(path), path)});
    } catch (const BalanceDataError& error) {
      throw MergeError(error.what());
    }
  }
  return mergeParts(parts);
}

// The simulation or sweep that the options describe, with no run played
// yet: every data file is read and checked first.
Outcome planned(const Options& options, const Policy& policy) {
  Outcome outcome;
  outcome.policy = policy.name();
  outcome.runsPerPreset = options.runs;
  outcome.seed = options.seed ? *options.seed : drawnSeed();
  outcome.skill = options.skill;
  outcome.challengeLevel = options.challengeLevel;
  outcome.presets = options.presets;
  outcome.shard = options.shard.value_or(Shard{});
  BalanceData base = options.dataPath ? readBalanceFile(*options.dataPath) : BalanceData{};
  if (options.gridPath) {
    SweepGrid grid = readSweepGrid(*options.gridPath, base.document);
    outcome.grid = grid.paths;
    for (BalanceData& data : grid.variants) {
      outcome.variants.push_back({std::move(data), {}});
    }
  } else {
    outcome.variants.push_back({std::move(base), {}});
  }
  return outcome;
}

void play(Outcome& outcome, int threads, const Policy& policy) {
  const bool terminal = isatty(fileno(stderr)) != 0;
  const Shard& shard = outcome.shard;
  const std::int64_t total =
      (shard.endRun(outcome.runsPerPreset) - shard.firstRun(outcome.runsPerPreset)) *
      std::ssize(outcome.presets) * std::ssize(outcome.variants);
  std::atomic<std::int64_t> done{0};
  const auto start = std::chrono::steady_clock::now();
  {
    const ProgressBar bar(stderr, terminal, total, done);
    playVariants(outcome, threads, policy, &done);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (terminal) {
    fmt::print(stderr, "{} runs in {:.2f} s: {:.0f} runs/s on {} thread(s)\n", total, seconds,
               static_cast<double>(total) / seconds, threads);
  }
}

int run(const Options& options) {
  const auto policy = makePolicy(options.policy);
  const bool merging = options.command == Command::merge;
  Outcome outcome = merging ? merged(options.parts) : planned(options, *policy);
  std::optional<ChartFile> chart;
  if (options.chartPath) {
    chart.emplace(*options.chartPath);
  }
  if (!merging) {
    play(outcome, options.threads, *policy);
  }

  fmt::print("{}", options.shard ? partialReport(outcome) : reportOf(outcome, options.json));
  if (!flushedStdout()) {
    return 1;
  }
  if (chart) {
    chart->write(chartFromProgram(outcome));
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
