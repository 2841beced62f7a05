#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/game_data.hpp"
#include "sim/policy.hpp"
#include "sim/run_player.hpp"
#include "sim/seeds.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

// One complete run of the normal preset played by the threshold policy
// through the game controller, from the starting skill to the run's end:
// the unit of work of the balance simulator. Each iteration plays the next
// run of a fixed seed sequence.
void BM_WholeRun(benchmark::State& bench) {
  const auto policy = makePolicy("threshold:15");
  TurnOddsStore odds;
  std::uint64_t run = 0;
  std::int64_t actions = 0;
  for (auto _ : bench) {
    const RunRecord record = simulateRun(dicePresets[0], runSeed(1, 0, run++), *policy, odds, {});
    actions += record.actions;
    benchmark::DoNotOptimize(record);
  }
  bench.counters["actions/run"] =
      benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRun);

}  // namespace
}  // namespace saikoro::sim
