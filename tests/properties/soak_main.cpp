// saikoro_soak [MOVES] [FIRST_SEED]: plays whole runs with random moves (one
// in five a refusal) until MOVES moves (default one million) have been
// played, run after run with the seeds FIRST_SEED (default 1), FIRST_SEED+1,
// …, each step checked as the property tests check it. Prints a summary;
// on the first broken rule prints the run as a scenario script and exits 1.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

#include "run_play.hpp"

namespace {

using saikoro::explore::RunPlay;

// A run that has not ended after this many moves counts as a broken rule.
constexpr std::size_t kMovesPerRunLimit = 100000;
// Refusals tried once a run has ended.
constexpr int kRefusalsAfterTheEnd = 3;

std::uint64_t argumentOr(int argc, char** argv, int index, std::uint64_t fallback) {
  if (argc <= index) {
    return fallback;
  }
  const std::string_view text = argv[index];
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    fmt::print(stderr, "saikoro_soak: \"{}\" is not a number\n", text);
    std::exit(2);
  }
  return value;
}

struct Tally {
  std::size_t moves = 0;
  std::size_t runs = 0;
  std::size_t won = 0;
  std::array<std::size_t, 7> endedOnFloor{};  // by floor 1..6
};

// One run of `seed`: its preset, starting skill and moves all follow from
// the seed. False when a rule broke (the report is printed).
bool soakRun(std::uint64_t seed, Tally& tally) {
  std::mt19937_64 picks(seed);
  RunPlay play(static_cast<int>(seed % 9) - 1, seed);  // -1..7: the game clamps
  if (const auto skill = seed % 6; skill < 5) {
    play.play(saikoro::SetInitialSkills{{static_cast<saikoro::SkillType>(skill)}});
  }
  while (!play.ended() && play.violations().empty() && play.movesPlayed() < kMovesPerRunLimit) {
    const std::uint64_t pick = picks();
    pick % 5 == 0 ? play.playRefused(pick / 5) : play.playOffered(pick / 5);
  }
  for (int i = 0; i < kRefusalsAfterTheEnd && play.violations().empty(); ++i) {
    play.playRefused(picks());
  }
  tally.moves += play.movesPlayed();
  tally.runs += 1;
  tally.won += play.state().outcome == saikoro::RunOutcome::win ? 1 : 0;
  tally.endedOnFloor[static_cast<std::size_t>(std::clamp(play.state().floor, 0, 6))] += 1;
  if (!play.violations().empty() || !play.ended()) {
    fmt::print(stderr, "saikoro_soak: seed {} {}; as a scenario script:\n{}", seed,
               play.ended() ? "broke a rule" : "did not end", play.report());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t wanted = argumentOr(argc, argv, 1, 1000000);
  const std::uint64_t firstSeed = argumentOr(argc, argv, 2, 1);
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  std::uint64_t seed = firstSeed;
  for (; tally.moves < wanted; ++seed) {
    if (!soakRun(seed, tally)) {
      return 1;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  fmt::print(
      "saikoro_soak: {} moves over {} runs (seeds {}..{}), {:.1f} s, 0 failures\n"
      "  runs ended on floor 1..6: {}; won: {}\n",
      tally.moves, tally.runs, firstSeed, seed - 1, took.count(),
      fmt::join(tally.endedOnFloor.begin() + 1, tally.endedOnFloor.end(), ", "), tally.won);
  return 0;
}
