#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace saikoro {

// A run given on the command line (saikoro --seed N --preset P), to be
// shared as one: the seed and the die preset's index.
struct SeededRun {
  std::uint64_t seed = 0;
  int preset = 0;

  bool operator==(const SeededRun&) const = default;
};

// A value of --seed or --preset that is not one: what() says which and why.
class SeededRunError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The run of `seed` (decimal digits, 0 to kMaxSeed) on `preset` (a position
// 0-4 or a preset id such as "gamble"; the normal preset when absent).
// Throws SeededRunError for anything else, or for a preset without a seed.
std::optional<SeededRun> parseSeededRun(std::optional<std::string_view> seed,
                                        std::optional<std::string_view> preset);

}  // namespace saikoro
