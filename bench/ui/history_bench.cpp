// The run history's costs: writing one ended run (what a run's end costs the
// game's thread), and opening the records screen over a history of 10,000
// runs, from reading the rows to the screen's first picture.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "app/state_container.hpp"
#include "process_cpu.hpp"
#include "ui/history/run_history.hpp"
#include "ui/screens/records_screen.hpp"

namespace saikoro {
namespace {

// The i-th run of a made-up history: all presets, skills, outcomes and
// floors in turn, a boss met now and then.
PastRun madeUpRun(int i) {
  const std::int64_t started = 1765800000 + 600 * static_cast<std::int64_t>(i);
  return PastRun{.started = started,
                 .ended = started + 300 + i % 600,
                 .preset = i % 5,
                 .seed = static_cast<std::uint64_t>(i) * 7919U,
                 .skill = static_cast<SkillType>(i % 4),
                 .end = static_cast<RunEnd>(i % 3),
                 .floor = 1 + i % 6,
                 .gold = i % 90,
                 .enemy = i % 6 == 5 ? "boss2" : "n3",
                 .tally = RunTally{.battles = 1 + i % 6,
                                   .boss = i % 6 == 5 ? std::optional<int>(i % 4) : std::nullopt,
                                   .rolls = 10 + i % 50,
                                   .busts = i % 7},
                 .daily = i % 11 == 0};
}

void writeOneRun(benchmark::State& state) {
  QTemporaryDir folder;
  StateContainer container;
  RunHistory history(container, folder.path());
  if (history.open()) {
    state.SkipWithError("the history did not open");
    return;
  }
  int i = 0;
  ProcessCpu cpu(state);
  for (auto _ : state) {
    history.add(madeUpRun(i++));
  }
  if (!history.isOn()) {
    state.SkipWithError("a write failed");
  }
}

// A history of `runs` made-up runs in `folder`.
bool fillHistory(RunHistory& history, int runs) {
  if (history.open()) {
    return false;
  }
  for (int i = 0; i < runs; ++i) {
    history.add(madeUpRun(i));
  }
  return history.isOn();
}

void openRecordsScreen(benchmark::State& state) {
  QTemporaryDir folder;
  StateContainer container;
  RunHistory history(container, folder.path());
  if (!fillHistory(history, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the history did not open");
    return;
  }
  const std::int64_t now = QDateTime::currentSecsSinceEpoch();
  ProcessCpu cpu(state);
  for (auto _ : state) {
    RecordsScreen screen(&history, now);
    screen.resize(520, 900);
    benchmark::DoNotOptimize(screen.grab());
  }
  state.counters["runs"] = static_cast<double>(history.runs().size());
}

// The parts of opening: reading the rows, and the figures from them.
void readRuns(benchmark::State& state) {
  QTemporaryDir folder;
  StateContainer container;
  RunHistory history(container, folder.path());
  if (!fillHistory(history, static_cast<int>(state.range(0)))) {
    state.SkipWithError("the history did not open");
    return;
  }
  ProcessCpu cpu(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(history.runs());
  }
}

void summarize(benchmark::State& state) {
  std::vector<PastRun> runs;
  for (int i = 0; i < state.range(0); ++i) {
    runs.push_back(madeUpRun(i));
  }
  ProcessCpu cpu(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(summarizeRuns(runs, runs.back().ended));
  }
}

BENCHMARK(writeOneRun)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(openRecordsScreen)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readRuns)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(summarize)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saikoro
