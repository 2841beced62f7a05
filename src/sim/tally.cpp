/*
 * Sums finished runs into counters, one run at a time with add or a whole tally at a time with
 * merge. Both only add integers, so splitting the runs among several tallies and merging them
 * gives the same totals.
 */
#include "sim/tally.hpp"

#include <algorithm>

namespace saikoro::sim {
namespace {

template <class T, std::size_t N>
void addAll(std::array<T, N>& sums, const std::array<T, N>& more) {
  for (std::size_t i = 0; i < N; ++i) {
    sums[i] += more[i];
  }
}

}  // namespace

void Tally::add(const RunRecord& run) {
  // The clamp keeps the index inside the arrays and off slot 0, which the summary never reads.
  const auto floor = static_cast<std::size_t>(std::clamp(run.floor, 1, GameState::kMaxFloor));
  // The enum's value is the index, and the summary pairs the same index with the skills table, so
  // the two orders must agree.
  const auto skill = static_cast<std::size_t>(run.startingSkill);
  ++runs;
  ++endedOnFloor[floor];
  ++skillRuns[skill];
  if (run.won) {
    ++wins;
    ++skillWins[skill];
  } else {
    ++deathsOnFloor[floor];
  }
  if (run.boss) {
    const auto boss = static_cast<std::size_t>(*run.boss);
    ++bossMet[boss];
    if (run.won) {
      ++bossBeaten[boss];
    }
  }
  gold += run.gold;
  battles += run.battles;
  rolls += run.rolls;
  busts += run.busts;
  actions += run.actions;
}

void Tally::merge(const Tally& other) {
  runs += other.runs;
  wins += other.wins;
  addAll(endedOnFloor, other.endedOnFloor);
  addAll(deathsOnFloor, other.deathsOnFloor);
  addAll(bossMet, other.bossMet);
  addAll(bossBeaten, other.bossBeaten);
  addAll(skillRuns, other.skillRuns);
  addAll(skillWins, other.skillWins);
  gold += other.gold;
  battles += other.battles;
  rolls += other.rolls;
  busts += other.busts;
  actions += other.actions;
}

}  // namespace saikoro::sim
