#include <benchmark/benchmark.h>

#include <string>

#include "app/scenario/scenario_runner.hpp"
#include "app/scenario/script.hpp"

namespace saikoro {
namespace {

// A long script: N pairs of an action that adds a log line and an
// expectation on the state. Each expectation must cost the same however
// long the log has grown, so the whole script takes time linear in N.
std::string longScript(std::int64_t pairs) {
  std::string script = "preset 4\n";
  for (std::int64_t i = 0; i < pairs; ++i) {
    script += "showEffectDescription warp\nexpect floor 1\n";
  }
  return script;
}

void BM_ReplayExpectAfterLogLine(benchmark::State& bench) {
  const std::string text = longScript(bench.range(0));
  for (auto _ : bench) {
    ScenarioRunner runner;
    runner.run(parseScript(text));
    benchmark::DoNotOptimize(runner.state());
  }
}
BENCHMARK(BM_ReplayExpectAfterLogLine)
    ->RangeMultiplier(2)
    ->Range(2000, 16000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saikoro
