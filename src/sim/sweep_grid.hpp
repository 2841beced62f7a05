#pragma once

#include <string>
#include <vector>

#include "sim/balance_data.hpp"

namespace saikoro::sim {

// The most variants one sweep plays.
inline constexpr std::size_t kMaxVariants = 1000;

// A sweep's variants: every combination of the listed values of its key
// paths, the first path changing slowest, each made on top of a base.
struct SweepGrid {
  std::vector<std::string> paths;
  std::vector<BalanceData> variants;
};

// The grid file at `path`: an object from key paths of the balance data
// ("enemies.boss3.hp") to lists of values ([50, 60, 70]). Every variant is
// `base` with those values set, checked as a data file would be; throws
// BalanceDataError naming the grid file at the first fault.
SweepGrid readSweepGrid(const std::string& path, const JsonValue& base);

}  // namespace saikoro::sim
