#include "sim/outcome_report.hpp"

#include <algorithm>

#include "sim/report.hpp"

namespace saikoro::sim {
namespace {

// The dot keeps whole keys apart: the axis "enemies.boss3" covers "enemies.boss3.hp" but not
// "enemies.boss30.hp".
bool isUnder(const std::string& path, const std::string& axis) {
  return path == axis || (path.starts_with(axis) && path[axis.size()] == '.');
}

// The value at `path` in the data document, as compact JSON.
std::string valueAt(const JsonValue& document, const std::string& path) {
  const JsonValue* value = &document;
  std::size_t start = 0;
  while (value != nullptr) {
    const std::size_t dot = path.find('.', start);
    // For the last key dot is npos, and the oversized length makes substr run to the end of the
    // path. A key that is not found ends the loop and yields "null".
    value = value->member(path.substr(start, dot - start));
    if (dot == std::string::npos) {
      break;
    }
    start = dot + 1;
  }
  return value != nullptr ? writeJson(*value) : "null";
}

}  // namespace

ReportHeading headingOf(const Outcome& o) {
  ReportHeading heading{o.policy, o.runsPerPreset, o.seed, o.skill, o.challengeLevel, {}};
  for (const Override& change : o.variants.front().data.overrides) {
    if (std::none_of(o.grid.begin(), o.grid.end(),
                     [&](const std::string& axis) { return isUnder(change.path, axis); })) {
      heading.overrides.push_back(change);
    }
  }
  return heading;
}

std::vector<PresetSummary> summariesOf(const Variant& variant) {
  std::vector<PresetSummary> summaries;
  for (const PresetResult& result : variant.results) {
    // Each variant is summarized against its own balance, not the first variant's.
    summaries.push_back(summarize(result, variant.data.balance));
  }
  return summaries;
}

std::vector<SweepRow> sweepRowsOf(const Outcome& o) {
  std::vector<SweepRow> rows;
  for (const Variant& variant : o.variants) {
    SweepRow row;
    for (const std::string& axis : o.grid) {
      // Values follow the order of the grid, which reportOf hands to the writers beside the rows.
      row.values.push_back(valueAt(variant.data.document, axis));
    }
    row.presets = summariesOf(variant);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string reportOf(const Outcome& o, bool json) {
  const ReportHeading heading = headingOf(o);
  if (!o.grid.empty()) {
    const std::vector<SweepRow> rows = sweepRowsOf(o);
    return json ? sweepJsonReport(heading, o.grid, rows) : sweepTextReport(heading, o.grid, rows);
  }
  const std::vector<PresetSummary> summaries = summariesOf(o.variants.front());
  return json ? jsonReport(heading, summaries) : textReport(heading, summaries);
}

}  // namespace saikoro::sim
