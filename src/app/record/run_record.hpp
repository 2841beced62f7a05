#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/record/end_check.hpp"
#include "core/action.hpp"
#include "core/enums.hpp"

namespace saikoro {

// A run as the player played it: the die preset, the seed of the run's
// random source, the starting skills and every action taken since, oldest
// first. Replaying the actions through the rules with a generator seeded
// with `seed` gives back the run exactly. It is both the autosave and the
// record a player sends with a bug report.
struct RunRecord {
  int preset = 0;
  std::uint64_t seed = 0;
  // When the run began, in seconds since 1970-01-01 UTC; absent in a record
  // of version 1, which did not keep it.
  std::optional<std::int64_t> started;
  // The two starting skills the skill selection offered; absent before
  // version 3.
  std::optional<SkillList> offered;
  SkillList skills;
  std::vector<Action> actions;
  // The challenge level played; a record of level 0 leaves it out.
  int challengeLevel = 0;
  // What the actions end in; absent before version 3. Resuming replays the
  // actions and refuses the record when the state they reach differs.
  std::optional<EndCheck> check;

  bool operator==(const RunRecord&) const = default;
};

// The version written into every record. Versions 1 (no start time) and 2
// (no offer, no check) are still read; any other version is refused, never
// guessed at.
inline constexpr int kRunRecordVersion = 3;

// Seeds are whole numbers up to 2^53 - 1, so that every JSON reader (and a
// player copying one by hand) reads them exactly.
inline constexpr std::uint64_t kMaxSeed = (std::uint64_t{1} << 53) - 1;

// The largest record the game writes and reads, the save and a record the
// player keeps alike (some 37,000 actions): a run that grows past it is no
// longer saved, rather than saved as a file the game would then refuse.
inline constexpr std::size_t kMaxRunRecordBytes = std::size_t{1} << 20;

// A text that is not a record this game can play: what() says why, in one
// line for the console.
class RunRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The record as a JSON document, one action per line:
//   {"format": "saikoro-run", "version": 3, "preset": 0, "seed": 42,
//    "started": 1765800000, "offered": ["lifeInsurance", "safety"],
//    "skills": ["lifeInsurance"], "actions": ["roll", "stop", ...],
//    "check": {"floor": 1, "level": 0, "hp": 35, "maxHp": 40, "gold": 0,
//              "view": "battle", "outcome": null, "logLines": 5,
//              "logHash": "8c1f0e2d4b6a7390"}}
// "started", "offered" and "check" are left out when the record has none;
// a record with neither offer nor check is written as version 2. "level"
// (the challenge level, written after the seed) is left out at level 0.
std::string writeRunRecord(const RunRecord& record);

// The record in `text`. Throws RunRecordError for anything else: not JSON,
// another format or version, a preset, seed, start, skill, action or check
// that does not parse or is out of range, a missing or unknown field.
RunRecord readRunRecord(std::string_view text);

// Whether `text` is meant as a record rather than a scenario script: its
// first character that is not white space opens a JSON object.
bool looksLikeRunRecord(std::string_view text);

}  // namespace saikoro
