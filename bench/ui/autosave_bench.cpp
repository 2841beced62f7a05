// The autosave's cost to the game's thread, late in a long run (floor 6, a
// few hundred actions): a ROLL with the autosave watching against the same
// ROLL without it. The writing itself happens on the autosave's own thread;
// its cost is measured apart, for the record.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "app/record/run_record.hpp"
#include "app/state_container.hpp"
#include "core/offers.hpp"
#include "core/queries.hpp"
#include "process_cpu.hpp"
#include "ui/saves/data_files.hpp"
#include "ui/saves/run_saves.hpp"

namespace saikoro {
namespace {

constexpr int kTestPreset = 4;  // every face a 6: rolls never bust
constexpr std::size_t kActions = 300;

// One plain way through a run: roll until STOP wins the battle, take the
// first of every other choice, leave shops at once.
Action nextMove(const GameState& state) {
  if (state.view == ViewState::battle) {
    return stopDefeatsEnemy(state, builtInBalance()) ? Action{Stop{}} : Action{Roll{}};
  }
  if (state.view == ViewState::shop) {
    return LeaveShop{};
  }
  return offeredActions(state).front();
}

// A run of the test preset at the floor-6 boss with kActions actions taken.
// False if the run ended before.
bool playLongRun(StateContainer& container) {
  container.setSelectedPresetIndex(kTestPreset);
  container.setSeedForNextRun(1);
  GameNotifier& game = container.game();
  game.dispatch(SetInitialSkills{{SkillType::safety}});
  while (game.state().floor < 6 || game.state().view != ViewState::battle) {
    if (game.state().outcome) {
      return false;
    }
    game.dispatch(nextMove(game.state()));
  }
  while (game.history().size() < kActions) {
    game.dispatch(Roll{});
  }
  return true;
}

void rollLateInARun(benchmark::State& state, bool autosave) {
  QTemporaryDir folder;
  StateContainer container;
  std::optional<RunSaves> saves;
  if (autosave) {
    saves.emplace(container, folder.path());
  }
  if (!playLongRun(container)) {
    state.SkipWithError("the run ended before floor 6");
    return;
  }
  ProcessCpu cpu(state);
  for (auto _ : state) {
    container.game().dispatch(Roll{});
  }
  if (saves) {
    saves->flush();
  }
  state.counters["actions"] = static_cast<double>(container.game().history().size());
}

void rollWithoutAutosave(benchmark::State& state) {
  rollLateInARun(state, false);
}

void rollWithAutosave(benchmark::State& state) {
  rollLateInARun(state, true);
}

// What the autosave's thread does for one save: the record replaces the file.
void writeTheSave(benchmark::State& state) {
  QTemporaryDir folder;
  StateContainer container;
  if (!playLongRun(container)) {
    state.SkipWithError("the run ended before floor 6");
    return;
  }
  const QByteArray text = QByteArray::fromStdString(writeRunRecord(*container.record()));
  const QString path = folder.filePath(QStringLiteral("run.json"));
  ProcessCpu cpu(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(replaceFile(path, text));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

// 200 ROLLs each, so the run stays near kActions actions (the cost of a
// save grows with the run).
BENCHMARK(rollWithoutAutosave)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(rollWithAutosave)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(writeTheSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace saikoro
