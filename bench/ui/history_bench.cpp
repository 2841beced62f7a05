// The run history's costs: writing one ended run (what a run's end costs the
// game's thread), and opening the records screen and the compendium over a
// history of 10,000 runs, from reading the history to the screen's first
// picture.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "app/state_container.hpp"
#include "language/language_switch.hpp"
#include "process_cpu.hpp"
#include "ui/history/run_history.hpp"
#include "ui/screens/compendium_screen.hpp"
#include "ui/screens/records_screen.hpp"

namespace saikoro {
namespace {

// The i-th run of a made-up history: all presets, skills, outcomes and
// floors in turn, a boss met now and then, an item, an effect and an
// event met in each.
PastRun madeUpRun(int i) {
  const std::int64_t started = 1765800000 + 600 * static_cast<std::int64_t>(i);
  PastRun run{.started = started,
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
  run.discoveries = discoveriesOfPastRun(run);
  const std::size_t item = compendiumPosition(static_cast<ItemType>(i % 8));
  run.discoveries.met.set(item).set(compendiumPosition(static_cast<EventEffectType>(i % 7)));
  run.discoveries.met.set(eventCompendiumPosition(i % 5));
  run.discoveries.used.set(item);
  return run;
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

// A history of the benchmark's count of made-up runs in a folder of its
// own; a history that did not open skips the benchmark.
class MadeUpHistory {
 public:
  explicit MadeUpHistory(benchmark::State& state) : m_history(m_container, m_folder.path()) {
    bool ready = !m_history.open();
    for (int i = 0; ready && i < state.range(0); ++i) {
      m_history.add(madeUpRun(i));
    }
    if (!ready || !m_history.isOn()) {
      state.SkipWithError("the history did not open");
    }
  }

  bool ready() const { return m_history.isOn(); }
  const RunHistory& history() const { return m_history; }

 private:
  QTemporaryDir m_folder;
  StateContainer m_container;
  RunHistory m_history;
};

void openRecordsScreen(benchmark::State& state) {
  const MadeUpHistory made(state);
  if (!made.ready()) {
    return;
  }
  const std::int64_t now = QDateTime::currentSecsSinceEpoch();
  const LanguageSwitch language;
  ProcessCpu cpu(state);
  for (auto _ : state) {
    RecordsScreen screen(&made.history(), now, language.shown());
    screen.resize(520, 900);
    benchmark::DoNotOptimize(screen.grab());
  }
  state.counters["runs"] = static_cast<double>(made.history().runs().size());
}

void openCompendiumScreen(benchmark::State& state) {
  const MadeUpHistory made(state);
  if (!made.ready()) {
    return;
  }
  const LanguageSwitch language;
  ProcessCpu cpu(state);
  for (auto _ : state) {
    CompendiumScreen screen(made.history().compendium(), made.history().isOn(), language.shown());
    screen.resize(520, 900);
    benchmark::DoNotOptimize(screen.grab());
  }
  state.counters["entriesMet"] = made.history().compendium().metEntries();
}

// The parts of opening: reading the rows, and the figures from them.
void readRuns(benchmark::State& state) {
  const MadeUpHistory made(state);
  if (!made.ready()) {
    return;
  }
  ProcessCpu cpu(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(made.history().runs());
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
BENCHMARK(openCompendiumScreen)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readRuns)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(summarize)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace saikoro
