#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.hpp"
#include "sim/simulation.hpp"

namespace saikoro::sim {

enum class Command { run, sweep, merge };

// The command line of saikoro-sim.
struct Options {
  Command command = Command::run;
  std::int64_t runs = 10000;
  std::vector<int> presets;  // positions in the preset table
  std::string policy = "threshold:15";
  std::optional<SkillType> skill;
  int challengeLevel = 0;
  std::optional<std::uint64_t> seed;  // absent: drawn from the system
  int threads = 1;
  bool json = false;
  std::optional<std::string> chartPath;
  std::optional<std::string> dataPath;
  std::optional<std::string> gridPath;  // sweep only
  std::optional<Shard> shard;
  std::vector<std::string> parts;  // merge only
  bool help = false;
};

// The options of `args` (without the program name) on a machine with
// `cores` cores (the default and a quarter of the most threads), or a
// message saying what is wrong with them.
struct ParsedOptions {
  std::optional<Options> options;
  std::string error;
};
ParsedOptions parseOptions(const std::vector<std::string>& args, int cores);

extern const char* const kUsage;

}  // namespace saikoro::sim
