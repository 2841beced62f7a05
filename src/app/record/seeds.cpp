#include "app/record/seeds.hpp"

#include <charconv>
#include <chrono>

#include "app/record/run_record.hpp"
#include "core/splitmix64.hpp"

namespace saikoro {

std::optional<std::uint64_t> parseSeed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  // " 42 " has first 1 and last 2, so the length is 2 - 1 + 1 = 2.
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Digits too long for 64 bits give an error from from_chars; smaller numbers above kMaxSeed need
  // the last test.
  if (error != std::errc{} || end != text.data() + text.size() || seed > kMaxSeed) {
    return std::nullopt;
  }
  return seed;
}

// The date as yyyymmdd, scrambled by splitmix64 so that neighbouring days
// get seeds far apart.
std::uint64_t dailySeed(int year, int month, int day) {
  const std::uint64_t date = static_cast<std::uint64_t>(year) * 10000 +
                             static_cast<std::uint64_t>(month) * 100 +
                             static_cast<std::uint64_t>(day);
  return splitmix64(date) & kMaxSeed;
}

bool isDailyRun(int preset, std::uint64_t seed, std::int64_t started) {
  using namespace std::chrono;
  // floor rounds towards the past, so -1 second falls on 31 December 1969 and not on 1 January
  // 1970.
  const year_month_day date{floor<days>(sys_seconds{seconds{started}})};
  return preset == 0 && seed == dailySeed(static_cast<int>(date.year()),
                                          static_cast<int>(static_cast<unsigned>(date.month())),
                                          static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace saikoro
