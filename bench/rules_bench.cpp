#include <benchmark/benchmark.h>

#include <memory>

#include "core/engine.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"

namespace saikoro {
namespace {

// A battle that never ends on its own: a player and an enemy with hit
// points to spare, so every iteration runs the rule in full (busts and
// enemy turns included). The state goes back to the start now and then so
// that the log does not grow without end.
GameState endlessBattle(int bank) {
  GameState s = initialState(dicePresets[0], builtInBalance());
  return s.copyWith({.player = PlayerState{99999, 99999},
                     .enemy = EnemyState{"n4", "中盤B", 9999999, 9999999, 7, false, false, {}},
                     .battle = s.battle.copyWith({.accumulatedDamage = bank})});
}

constexpr int kResetEvery = 1000;

void BM_Roll(benchmark::State& bench) {
  const GameEngine engine(std::make_unique<DefaultRng>(1), dicePresets[0]);
  const GameState start = endlessBattle(0);
  GameState state = start;
  int sinceReset = 0;
  for (auto _ : bench) {
    state = engine.onRoll(state);
    benchmark::DoNotOptimize(state);
    if (++sinceReset == kResetEvery) {
      state = start;
      sinceReset = 0;
    }
  }
}
BENCHMARK(BM_Roll);

// STOP with a bank of 10 that leaves the enemy standing: damage, the enemy
// turn and its log lines.
void BM_Stop(benchmark::State& bench) {
  const GameEngine engine(std::make_unique<DefaultRng>(1), dicePresets[0]);
  const GameState start = endlessBattle(10);
  GameState state = start;
  int sinceReset = 0;
  for (auto _ : bench) {
    GameState next = engine.onStop(state);
    benchmark::DoNotOptimize(next);
    if (++sinceReset == kResetEvery) {
      state = start;
      sinceReset = 0;
    } else {
      state = next.copyWith({.battle = next.battle.copyWith({.accumulatedDamage = 10})});
    }
  }
}
BENCHMARK(BM_Stop);

}  // namespace
}  // namespace saikoro
