#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/balance.hpp"
#include "core/game_data.hpp"
#include "sim/balance_data.hpp"
#include "sim/simulation.hpp"
#include "sim/wilson.hpp"

namespace saikoro::sim {

// A share with its 95% Wilson interval; no share when nothing was counted.
struct Rate {
  std::int64_t hits = 0;
  std::int64_t of = 0;

  std::optional<double> value() const;
  Interval interval() const { return wilsonInterval(hits, of); }
};

struct FloorFigures {
  int floor = 1;
  std::int64_t reached = 0;  // runs that got at least this far
  std::int64_t endedHere = 0;
  std::int64_t deaths = 0;
};

struct BossFigures {
  const EnemyTemplate* boss = nullptr;
  Rate beaten;  // won runs among those that met the boss
};

struct SkillFigures {
  const Skill* skill = nullptr;
  Rate won;  // won runs among those that started with the skill
};

// What the report says about one preset.
struct PresetSummary {
  int position = 0;   // in the preset table
  DicePreset preset;  // as it was played
  Rate won;
  double meanFloor = 0.0;
  std::vector<FloorFigures> floors;  // floors 1 to 6
  std::vector<BossFigures> bosses;
  std::vector<SkillFigures> startingSkills;  // only skills that started a run
  double meanGold = 0.0;
  double battlesPerRun = 0.0;
  double actionsPerRun = 0.0;
  double rollsPerBattle = 0.0;
  double bustsPerBattle = 0.0;
};

PresetSummary summarize(const PresetResult& result, const Balance& balance);

// How the simulation was set up, as the report's heading tells it.
struct ReportHeading {
  std::string policy;
  std::int64_t runsPerPreset = 0;
  std::uint64_t seed = 0;
  std::optional<SkillType> skill;  // absent: picked from an offered pair
  int challengeLevel = 0;
  std::vector<Override> overrides;  // the balance data's changes, if any
};

}  // namespace saikoro::sim
