#pragma once

#include <array>
#include <cstdint>

#include "core/game_data.hpp"
#include "core/models.hpp"
#include "sim/run_player.hpp"

namespace saikoro::sim {

// The sums of many runs of one preset. Whole numbers only, so that adding
// runs in any order, on any number of threads, gives the same tally.
struct Tally {
  static constexpr std::size_t kFloors = GameState::kMaxFloor + 1;  // index = floor

  std::int64_t runs = 0;
  std::int64_t wins = 0;
  std::array<std::int64_t, kFloors> endedOnFloor{};
  std::array<std::int64_t, kFloors> deathsOnFloor{};
  std::array<std::int64_t, bosses.size()> bossMet{};
  std::array<std::int64_t, bosses.size()> bossBeaten{};
  std::array<std::int64_t, skills.size()> skillRuns{};  // by starting skill
  std::array<std::int64_t, skills.size()> skillWins{};
  std::int64_t gold = 0;
  std::int64_t battles = 0;
  std::int64_t rolls = 0;
  std::int64_t busts = 0;
  std::int64_t actions = 0;

  void add(const RunRecord& run);
  void merge(const Tally& other);

  bool operator==(const Tally&) const = default;
};

}  // namespace saikoro::sim
