#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/summary.hpp"

namespace saikoro::sim {

// A share as a percentage with one decimal: "12.3%".
std::string percent(double share);
// A rate's share, or "-" without any run behind it.
std::string percentOrDash(const Rate& rate);
// A rate's 95% interval, "10.1% – 14.6%", or "-".
std::string interval(const Rate& rate);
// The heading's starting skill in words.
std::string startingSkillText(const ReportHeading& heading);

// A whole number with thousands marked: 12345 → "12,345".
std::string groupedNumber(std::int64_t n);

// The balance data's changes on one line: "enemies.boss3.hp = 25, …".
std::string overridesLine(const std::vector<Override>& overrides);

// The report for people: a comparison of the presets, then one table per
// preset. It holds nothing that depends on the machine or the number of
// threads, so the same seed always gives the same text.
std::string textReport(const ReportHeading& heading, const std::vector<PresetSummary>& presets);

// The balance data's changes as a JSON object, keyed by their paths.
std::string overridesObject(const std::vector<Override>& overrides);

// The same figures as JSON, for machines. Rates without any run behind
// them are null; intervals are [low, high].
std::string jsonReport(const ReportHeading& heading, const std::vector<PresetSummary>& presets);

}  // namespace saikoro::sim
