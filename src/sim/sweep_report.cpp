/*
 * Renders a sweep's results as an aligned text table or as JSON. Both forms walk the rows in order
 * and, within each, its presets, and both take the share and interval from the summary's Rate. The
 * text form measures its columns first and then appends line by line; the JSON form builds the
 * innermost pieces first and joins them outwards. Each row must hold one value per grid path, in
 * the same order, since both index the two side by side.
 */
#include "sim/sweep_report.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "sim/report.hpp"

namespace saikoro::sim {
namespace {

// The plain format gives the shortest decimal text that reads back as the same double, so the JSON
// loses no precision.
std::string number(double value) {
  return fmt::format("{}", value);
}

// Columns as wide as their widest cell; the grid's paths may be long.
std::vector<std::size_t> valueWidths(const std::vector<std::string>& grid,
                                     const std::vector<SweepRow>& rows) {
  std::vector<std::size_t> widths;
  for (std::size_t a = 0; a < grid.size(); ++a) {
    // Starts from the path itself, as it heads the column: under enemies.boss3.hp a value of 50 is
    // padded to 16 characters.
    std::size_t width = grid[a].size();
    for (const SweepRow& row : rows) {
      width = std::max(width, row.values[a].size());
    }
    widths.push_back(width);
  }
  return widths;
}

}  // namespace

std::string sweepTextReport(const ReportHeading& h, const std::vector<std::string>& grid,
                            const std::vector<SweepRow>& rows) {
  std::string out;
  fmt::format_to(std::back_inserter(out),
                 "Saikoro balance sweep\n"
                 "policy {} · {} runs per preset and variant · seed {} · starting skill: {}\n",
                 h.policy, groupedNumber(h.runsPerPreset), h.seed, startingSkillText(h));
  if (!h.overrides.empty()) {
    fmt::format_to(std::back_inserter(out), "data changed: {}\n", overridesLine(h.overrides));
  }
  fmt::format_to(std::back_inserter(out), "grid: {} — {} variants\n\n", fmt::join(grid, " × "),
                 rows.size());

  const std::vector<std::size_t> widths = valueWidths(grid, rows);
  // Used for the heading and the data lines alike, so the two cannot drift out of alignment.
  const auto line = [&](std::string_view variant, const std::vector<std::string>& values,
                        std::string_view preset, std::string_view rate, std::string_view ci,
                        std::string_view runs) {
    fmt::format_to(std::back_inserter(out), "{:>7}", variant);
    for (std::size_t a = 0; a < values.size(); ++a) {
      // The inner braces take the width from the next argument.
      fmt::format_to(std::back_inserter(out), "  {:<{}}", values[a], widths[a]);
    }
    fmt::format_to(std::back_inserter(out), "  {:<8} {:>8}  {:<15} {:>9}\n", preset, rate, ci,
                   runs);
  };
  // The grid's paths stand in the place of the values and become the column headings.
  line("variant", grid, "preset", "win rate", "95% CI", "runs");
  for (std::size_t v = 0; v < rows.size(); ++v) {
    for (const PresetSummary& p : rows[v].presets) {
      // Variants are numbered from 1 in the table, and the number repeats on each preset's line.
      line(std::to_string(v + 1), rows[v].values, p.preset.id, percentOrDash(p.won),
           interval(p.won), groupedNumber(p.won.of));
    }
  }
  return out;
}

std::string sweepJsonReport(const ReportHeading& h, const std::vector<std::string>& grid,
                            const std::vector<SweepRow>& rows) {
  std::vector<std::string> variants;
  for (const SweepRow& row : rows) {
    std::vector<std::string> values;
    for (std::size_t a = 0; a < grid.size(); ++a) {
      // The value is already JSON text, so it goes in without quotes; a string value brings its
      // own.
      values.push_back(fmt::format("\"{}\": {}", grid[a], row.values[a]));
    }
    std::vector<std::string> presets;
    for (const PresetSummary& p : row.presets) {
      // With no runs this is the full range from 0 to 1, which says nothing, so the rate and the
      // interval are both written as null.
      const Interval ci = p.won.interval();
      presets.push_back(fmt::format(
          "\n        {{\"id\": \"{}\", \"runs\": {}, \"wins\": {}, \"winRate\": {}, "
          "\"winRate95\": {}}}",
          p.preset.id, p.won.of, p.won.hits, p.won.value() ? number(*p.won.value()) : "null",
          p.won.value() ? fmt::format("[{}, {}]", number(ci.low), number(ci.high)) : "null"));
    }
    // Doubled braces print as single ones. Each preset's text begins with its own line break, so a
    // bare comma is enough to join them.
    variants.push_back(
        fmt::format("\n    {{\n      \"values\": {{{}}},\n      \"presets\": [{}\n      ]\n    }}",
                    fmt::join(values, ", "), fmt::join(presets, ",")));
  }
  std::vector<std::string> paths;
  for (const std::string& path : grid) {
    paths.push_back(fmt::format("\"{}\"", path));
  }
  // The quotes belong to the name and not to the outer format, so that an absent skill comes out
  // as a bare null.
  const std::string skill =
      h.skill ? fmt::format("\"{}\"", saikoro::toString(*h.skill)) : std::string("null");
  return fmt::format(
      "{{\n  \"policy\": \"{}\",\n  \"runsPerPreset\": {},\n  \"seed\": {},\n"
      "  \"startingSkill\": {},\n  \"data\": {},\n  \"grid\": [{}],\n  \"variants\": [{}\n  ]\n}}\n",
      h.policy, h.runsPerPreset, h.seed, skill, overridesObject(h.overrides),
      fmt::join(paths, ", "), fmt::join(variants, ","));
}

}  // namespace saikoro::sim
