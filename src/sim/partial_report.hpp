#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/balance_data.hpp"
#include "sim/simulation.hpp"

namespace saikoro::sim {

// One balance a simulation played, with a tally per preset.
struct Variant {
  BalanceData data;
  std::vector<PresetResult> results;
};

// What a simulation or a sweep played: its settings and its sums. A shard
// writes its own as a partial report; merging the partial reports of every
// shard gives the outcome of the whole simulation.
struct Outcome {
  std::string policy;
  std::int64_t runsPerPreset = 0;
  std::uint64_t seed = 0;
  std::optional<SkillType> skill;
  int challengeLevel = 0;
  std::vector<int> presets;
  Shard shard;
  std::vector<std::string> grid;  // a sweep's key paths; empty for a plain simulation
  std::vector<Variant> variants;
};

// A partial report that cannot be read or merged: what() says which file
// and why.
class MergeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The outcome as a partial report (JSON).
std::string partialReport(const Outcome& outcome);

// The partial report `text` read from `source`; throws MergeError.
Outcome readPartialReport(std::string_view text, const std::string& source);

// A part and the file it was read from.
struct Part {
  std::string source;
  Outcome outcome;
};

// The whole simulation's outcome from the partial reports of all its
// shards, in any order. Throws MergeError for parts of different
// simulations (seed, policy, runs, starting skill, presets, data, grid or
// number of shards), a shard given twice and a shard missing.
Outcome mergeParts(const std::vector<Part>& parts);

}  // namespace saikoro::sim
