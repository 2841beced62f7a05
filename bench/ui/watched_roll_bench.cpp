// What a ROLL costs the whole process while the player watches it: pressed
// on the battle view of the run screen, the battle's background behind it,
// at the normal animation speed, with every frame of its pause and its
// animations drawn. A roll that lands spins the die; a bust also brings the
// enemy's blow (the red layer and the number that floats up for 800 ms).
// Both report the process's CPU per ROLL beside the main thread's.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/state_container.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "language/language_switch.hpp"
#include "process_cpu.hpp"
#include "ui/game_services.hpp"
#include "ui/screens/battle/damage_overlay.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/widgets/dice_anim.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 900;
// Positions among the die's faces: the face 1 of every preset busts, the
// face 3 of the normal preset lands.
constexpr int kBust = 0;
constexpr int kLanding = 2;
// From the press to the end of the longest animation it starts, with room.
constexpr int kBlowMs = BattleView::kRollLeadMs + DamageOverlay::kNumberMs + 100;
constexpr int kSpinMs =
    BattleView::kRollLeadMs + std::max(DiceAnim::kDurationMs, BattleView::kRollTrailMs) + 100;

// Lets the game run, drawing its frames, for `ms`.
void watchFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The game's window with a run screen of the normal preset in its first
// battle; the die lands where the benchmark says, every other draw comes
// from a seed.
class WatchedBattle {
 public:
  WatchedBattle()
      : container([this] {
          auto rng = std::make_unique<ScriptedRng>();
          rng->setFallback(std::make_unique<DefaultRng>(1));
          m_rng = rng.get();
          return rng;
        }) {
    window.resize(kWidth, kHeight);
    window.open(new RunScreen(services));
    window.show();
    watchFor(500);
  }

  GameNotifier& game() { return container.game(); }

  // Back to full health, so that blows never end the run.
  void heal() {
    const GameState& state = game().state();
    game().replaceStateForSetup(
        state.copyWith({.player = state.player.copyWith(state.player.maxHp)}));
  }

  // Presses ROLL with the die landing on `position`, and watches what it
  // sets going for `ms`.
  void roll(int position, int ms) {
    m_rng->pushInt(position);
    window.findChild<QAbstractButton*>(QStringLiteral("rollButton"))->click();
    watchFor(ms);
  }

  StateContainer container;
  AnimationPace pace;  // normal speed, every effect
  LanguageSwitch language;
  GameServices services{.container = container, .language = language.shown(), .pace = pace};
  ScreenStack window{pace};

 private:
  ScriptedRng* m_rng = nullptr;
};

void enemyBlow(benchmark::State& state) {
  WatchedBattle battle;
  int blows = 0;
  ProcessCpu cpu(state);
  for (auto _ : state) {
    cpu.pause();
    battle.heal();
    watchFor(50);
    const int hp = battle.game().state().player.hp;
    cpu.resume();
    battle.roll(kBust, kBlowMs);
    blows += battle.game().state().player.hp < hp ? 1 : 0;
  }
  if (blows != static_cast<int>(state.iterations())) {
    state.SkipWithError("a ROLL did not bust into a blow");
  }
}

void dieSpin(benchmark::State& state) {
  WatchedBattle battle;
  ProcessCpu cpu(state);
  for (auto _ : state) {
    battle.roll(kLanding, kSpinMs);
  }
  if (battle.game().state().battle.rollCountThisBattle != static_cast<int>(state.iterations())) {
    state.SkipWithError("a ROLL did not land");
  }
}

BENCHMARK(enemyBlow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(dieSpin)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace saikoro
