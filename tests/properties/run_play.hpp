#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/state_container.hpp"
#include "core/offers.hpp"
#include "run_moves.hpp"

namespace saikoro::explore {

// One run played move by move through the game's real state container and
// controller, every published state and every move checked against the
// invariants of run_checks.hpp, and every refusal against what it may
// leave. The moves played are kept as a scenario script that replays the
// run exactly.
class RunPlay {
 public:
  // The run of the preset at `presetIndex` (clamped as the game does), its
  // draws from DefaultRng seeded with `seed`.
  RunPlay(int presetIndex, std::uint64_t seed);
  RunPlay(const RunPlay&) = delete;
  RunPlay& operator=(const RunPlay&) = delete;

  // A move the current view offers, chosen by `pick`; once the run has
  // ended (nothing is offered), a refusal instead.
  void playOffered(unsigned long long pick);
  // A move the rules refuse in the current state, chosen by `pick`.
  void playRefused(unsigned long long pick);
  void play(const Action& move);
  // Offered moves chosen by `picks` until the run ends, a rule breaks, or
  // `limit` moves have been played. True when the run ended.
  bool playToEnd(std::mt19937_64& picks, std::size_t limit);

  bool ended() const { return state().view == ViewState::runEnd; }
  const GameState& state() const { return m_game->state(); }
  std::size_t movesPlayed() const { return m_moves.size(); }
  // What broke, each naming the move: empty while every rule holds.
  const std::vector<std::string>& violations() const { return m_violations; }
  // The run so far as a scenario script: preset, seed, every move.
  std::string script() const;
  // The violations, then the script, for a failure message.
  std::string report() const;

 private:
  void checkMove(const Action& move, const GameState& before, const std::string& beforeSnapshot);
  void checkGate(const Action& move, const GameState& before);
  void checkRefusal(const Refusal& refusal, const GameState& before,
                    const std::string& beforeSnapshot);
  void violation(const std::string& what);

  int m_presetIndex;
  std::uint64_t m_seed;
  StateContainer m_container;
  GameNotifier* m_game = nullptr;  // the container's run, made at the start
  std::string_view m_presetName;
  std::vector<Action> m_moves;
  std::vector<LogEntry> m_lines;  // the log so far, entry by entry
  std::string m_snapshot;         // the current state, deeply copied
  std::vector<std::string> m_violations;
};

}  // namespace saikoro::explore
