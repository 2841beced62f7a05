#include <benchmark/benchmark.h>

#include "core/game_data.hpp"
#include "core/initial_state.hpp"

namespace saikoro {
namespace {

GameState stateWithLogOf(std::size_t lines) {
  GameState state = initialState(dicePresets[0], builtInBalance());
  while (state.log.size() < lines) {
    state = state.withLine<LogMessage::roll>(4);
  }
  return state;
}

// Appending one line to the newest state must cost the same whatever the
// log's length. The log is rebuilt (untimed) every 1000 appends so that its
// length stays near the argument.
void BM_AppendLogLine(benchmark::State& bench) {
  const auto lines = static_cast<std::size_t>(bench.range(0));
  GameState state = stateWithLogOf(lines);
  int sinceReset = 0;
  for (auto _ : bench) {
    state = state.withLine<LogMessage::bust>();
    benchmark::DoNotOptimize(state);
    if (++sinceReset == 1000) {
      bench.PauseTiming();
      state = stateWithLogOf(lines);
      sinceReset = 0;
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AppendLogLine)->Arg(10)->Arg(10000);

}  // namespace
}  // namespace saikoro
