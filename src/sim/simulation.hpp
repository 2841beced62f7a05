#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/policy.hpp"
#include "sim/tally.hpp"

namespace saikoro::sim {

// The most runs one simulation plays over all its presets: a trillion, far
// beyond what any machine plays, and small enough that neither the run
// counters nor a tally's sums can overflow.
inline constexpr std::int64_t kMaxTotalRuns = 1'000'000'000'000;

struct SimulationConfig {
  std::vector<int> presets;   // positions in the preset table
  std::int64_t runs = 10000;  // per preset
  std::uint64_t seed = 0;
  int threads = 1;
  std::optional<SkillType> skill;  // absent: the policy picks from an offered pair
};

struct PresetResult {
  int preset = 0;
  Tally tally;

  bool operator==(const PresetResult&) const = default;
};

// Plays config.runs complete runs of every preset of the config with
// `policy`, spread over config.threads threads, and tallies them per preset
// in the config's order. Run r of preset p is seeded with runSeed(seed, p,
// r), so the result does not depend on the number of threads. Every
// finished run is counted in `completed` when given (for a progress bar on
// another thread). An error in any run (RunDidNotEnd), or a thread that
// cannot be started (std::system_error), is thrown here once every thread
// started has stopped. A config of more than kMaxTotalRuns runs in all is
// refused with std::invalid_argument.
std::vector<PresetResult> simulate(const SimulationConfig& config, const Policy& policy,
                                   std::atomic<std::int64_t>* completed = nullptr);

}  // namespace saikoro::sim
