// The cost of redrawing the battle view after a ROLL, layout and painting
// included, with a short and a very long run log. The log view only adds the
// new line, so the two should cost about the same. Beside it, the floor to
// compare them with: one repaint of a window of the same size that shows
// only the battle's background picture.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>

#include "app/state_container.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "language/language_switch.hpp"
#include "process_cpu.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/state_watch.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/background.hpp"

namespace saikoro {
namespace {

constexpr int kTestPreset = 4;  // every face a 6: rolls never bust
constexpr int kWidth = 520;
constexpr int kHeight = 900;

// The floor: a window of the game's size that shows only the battle's
// background, the background repainted (the background is opaque: a repaint
// of the window alone would leave it be).
void repaintBackgroundOnly(benchmark::State& state) {
  QWidget window;
  window.resize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* background = new Background(ViewState::battle);
  layout->addWidget(background);
  window.show();
  QCoreApplication::processEvents();
  ProcessCpu cpu(state);
  for (auto _ : state) {
    background->repaint();
  }
}

void redrawAfterRoll(benchmark::State& state) {
  StateContainer container([] { return std::make_unique<DefaultRng>(1); });
  container.setSelectedPresetIndex(kTestPreset);
  GameNotifier& game = container.game();
  RunLog log = game.state().log;
  while (log.size() < static_cast<std::size_t>(state.range(0))) {
    log = log.appended<LogMessage::roll>(log.size() % 6 + 1);
  }
  game.replaceStateForSetup(game.state().copyWith({.log = log}));

  // The view keeps the language it is given: it outlives the window.
  const LanguageSwitch language;
  QWidget window;
  window.resize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  BattleView* view = nullptr;
  const RunWatch watch(container,
                       [&view](const GameState&, const GameState& next,
                               const std::optional<Action>& cause) { view->redraw(next, cause); });
  const AnimationPace pace;
  view = new BattleView(watch, language.shown(), container, pace);
  layout->addWidget(view);
  window.show();
  view->redraw(game.state(), std::nullopt);
  QCoreApplication::processEvents();

  ProcessCpu cpu(state);
  for (auto _ : state) {
    game.dispatch(Roll{});
    QCoreApplication::processEvents();  // the layout and the paint it asks for
  }
  state.counters["log lines"] = static_cast<double>(game.state().log.size());
}

// The argument is the log's length at the start; each ROLL adds a line.
BENCHMARK(redrawAfterRoll)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(repaintBackgroundOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace saikoro

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  saikoro::theme::applyTo(app);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
