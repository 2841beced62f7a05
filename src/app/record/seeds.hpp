#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace saikoro {

// A seed as a player types it: decimal digits only (blanks around them are
// ignored), 0 to kMaxSeed. Anything else is absent.
std::optional<std::uint64_t> parseSeed(std::string_view text);

// The daily run's seed for a calendar date: the same for every player on
// that day, and unrelated to the next day's.
std::uint64_t dailySeed(int year, int month, int day);

// Whether a run of `preset` seeded with `seed` and begun at `started`
// (seconds since 1970-01-01 UTC) is that day's daily run: the normal preset
// with the seed of its UTC date.
bool isDailyRun(int preset, std::uint64_t seed, std::int64_t started);

}  // namespace saikoro
