/*
 * Turns the whole-number sums of one preset's tally into the rates and means a report prints.
 * Division is left to this last step, so tallies can be merged exactly beforehand.
 */
#include "sim/summary.hpp"

namespace saikoro::sim {
namespace {

// An empty whole gives 0, so a mean over no runs or no battles never becomes NaN.
double ratio(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace

std::optional<double> Rate::value() const {
  if (of <= 0) {
    return std::nullopt;
  }
  return ratio(hits, of);
}

PresetSummary summarize(const PresetResult& result, const Balance& balance) {
  const Tally& t = result.tally;
  PresetSummary s;
  s.position = result.preset;
  s.preset = balance.presets[static_cast<std::size_t>(result.preset)];
  s.won = {t.wins, t.runs};

  std::int64_t floorSum = 0;
  std::int64_t stillGoing = t.runs;
  for (int floor = 1; floor <= GameState::kMaxFloor; ++floor) {
    const auto i = static_cast<std::size_t>(floor);
    // Recorded before the subtraction, so runs that ended here still count as having reached the
    // floor: of 10 runs with 3 ending on floor 1, floor 2 is reached by 7.
    s.floors.push_back({floor, stillGoing, t.endedOnFloor[i], t.deathsOnFloor[i]});
    stillGoing -= t.endedOnFloor[i];
    floorSum += floor * t.endedOnFloor[i];
  }
  s.meanFloor = ratio(floorSum, t.runs);

  for (std::size_t i = 0; i < bosses.size(); ++i) {
    // Points into the boss table rather than copying the entry.
    s.bosses.push_back({&bosses[i], {t.bossBeaten[i], t.bossMet[i]}});
  }
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (t.skillRuns[i] > 0) {
      s.startingSkills.push_back({&skills[i], {t.skillWins[i], t.skillRuns[i]}});
    }
  }
  s.meanGold = ratio(t.gold, t.runs);
  s.battlesPerRun = ratio(t.battles, t.runs);
  s.actionsPerRun = ratio(t.actions, t.runs);
  // Divides the totals, so a run with many battles weighs more than a short one.
  s.rollsPerBattle = ratio(t.rolls, t.battles);
  s.bustsPerBattle = ratio(t.busts, t.battles);
  return s;
}

}  // namespace saikoro::sim
