#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/compendium.hpp"
#include "core/enums.hpp"
#include "core/run_tally.hpp"

namespace saikoro {

// How a run came to its end: the player won or died, or left it for a new
// run (the restart control, or a new preset chosen over it).
enum class RunEnd { won, lost, abandoned };

std::string_view toString(RunEnd end);
// The RunEnd named `name`, or nothing.
std::optional<RunEnd> runEndNamed(std::string_view name);

// One ended run as the history keeps it. Times are seconds since
// 1970-01-01 UTC.
struct PastRun {
  std::int64_t started = 0;
  std::int64_t ended = 0;
  int preset = 0;
  std::uint64_t seed = 0;
  std::optional<SkillType> skill;  // the starting skill
  RunEnd end = RunEnd::abandoned;
  int floor = 1;      // the floor reached
  int gold = 0;       // held at the end
  std::string enemy;  // id of the enemy met last: the one that ended a lost run
  RunTally tally;     // battles, rolls, busts and the boss met …
  bool daily = false;
  int challengeLevel = 0;
  // Whether the tally's purchases, items used, best STOP and the boss's
  // blows were kept: not for a run the history kept before it counted them
  // (they read 0 and none).
  bool fullTally = true;
  // What the run met, used and won with; the history adds these up in its
  // compendium rather than keeping them per run.
  Discoveries discoveries{};

  // From the start to the end, the time between sessions included for a
  // run left and continued at a later launch.
  std::int64_t duration() const { return ended - started; }

  bool operator==(const PastRun&) const = default;
};

}  // namespace saikoro
