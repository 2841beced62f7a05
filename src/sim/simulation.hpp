#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/balance.hpp"
#include "sim/policy.hpp"
#include "sim/tally.hpp"

namespace saikoro::sim {

// The most runs one simulation plays over all its presets: a trillion, far
// beyond what any machine plays, and small enough that neither the run
// counters nor a tally's sums can overflow.
inline constexpr std::int64_t kMaxTotalRuns = 1'000'000'000'000;

// One of `count` equal parts of a simulation's runs, numbered from 1. A
// simulation split into shards plays every run exactly once, each with the
// seed it has in the whole simulation, so their tallies add up to the
// whole simulation's.
struct Shard {
  static constexpr std::int64_t kMaxCount = 1'000'000;

  std::int64_t index = 1;
  std::int64_t count = 1;

  // The runs of each preset that this shard plays: [first, end).
  std::int64_t firstRun(std::int64_t runs) const { return runs * (index - 1) / count; }
  std::int64_t endRun(std::int64_t runs) const { return runs * index / count; }

  bool operator==(const Shard&) const = default;
};

struct SimulationConfig {
  std::vector<int> presets;   // positions in the preset table
  std::int64_t runs = 10000;  // per preset
  std::uint64_t seed = 0;
  int threads = 1;
  std::optional<SkillType> skill;  // absent: the policy picks from an offered pair
  int challengeLevel = 0;
  Shard shard;
  std::shared_ptr<const BalanceTables> balance = builtInBalanceTables();  // the runs play by it
};

struct PresetResult {
  int preset = 0;
  Tally tally;

  bool operator==(const PresetResult&) const = default;
};

// Plays config.runs complete runs of every preset of the config with
// `policy` (only the runs of config.shard), on config.balance, spread
// over config.threads threads, and tallies them per preset in the config's
// order. Run r of preset p is seeded with runSeed(seed, p, r), so the result
// depends neither on the number of threads nor on the sharding. Every
// finished run is counted in `completed` when given (for a progress bar on
// another thread). An error in any run (RunDidNotEnd), or a thread that
// cannot be started (std::system_error), is thrown here once every thread
// started has stopped. A config of more than kMaxTotalRuns runs in all is
// refused with std::invalid_argument.
std::vector<PresetResult> simulate(const SimulationConfig& config, const Policy& policy,
                                   std::atomic<std::int64_t>* completed = nullptr);

}  // namespace saikoro::sim
