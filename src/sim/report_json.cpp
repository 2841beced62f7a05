#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iterator>

#include "sim/report.hpp"

namespace saikoro::sim {
namespace {

// The game's texts hold no quote, backslash or control character; ids and
// names are written as they are.
std::string quoted(std::string_view text) {
  return fmt::format("\"{}\"", text);
}

std::string number(double value) {
  // fmt's default form for a double is the shortest text that reads back as the same value, so
  // nothing is rounded away.
  return fmt::format("{}", value);
}

std::string rateFields(const Rate& rate, std::string_view hits, std::string_view of) {
  // Without a value the share and its interval become null, but both counts are still written. The
  // names of the counts are parameters because bosses count "beaten" of "met" and the others
  // "wins" of "runs".
  if (!rate.value()) {
    return fmt::format("\"{}\": {}, \"{}\": {}, \"winRate\": null, \"winRate95\": null", of,
                       rate.of, hits, rate.hits);
  }
  const Interval ci = rate.interval();
  return fmt::format("\"{}\": {}, \"{}\": {}, \"winRate\": {}, \"winRate95\": [{}, {}]", of,
                     rate.of, hits, rate.hits, number(*rate.value()), number(ci.low),
                     number(ci.high));
}

template <class T, class Write>
std::string list(const std::vector<T>& items, std::string_view indent, Write write) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The comma goes before each item but the first, which leaves none after the last. Doubled
    // braces are literal ones in fmt.
    out += fmt::format("{}\n{}{{{}}}", i > 0 ? "," : "", indent, write(items[i]));
  }
  // The closing bracket stands two columns left of the items, so `indent` must hold at least two
  // characters: 8 spaces for the items give 6 for the bracket.
  return out + fmt::format("\n{}]", indent.substr(2));
}

std::string presetObject(const PresetSummary& p) {
  const std::string floors = list(p.floors, "        ", [](const FloorFigures& f) {
    return fmt::format("\"floor\": {}, \"reached\": {}, \"endedHere\": {}, \"deaths\": {}", f.floor,
                       f.reached, f.endedHere, f.deaths);
  });
  const std::string bossList = list(p.bosses, "        ", [](const BossFigures& b) {
    return fmt::format("\"id\": {}, \"name\": {}, {}", quoted(b.boss->id), quoted(b.boss->name),
                       rateFields(b.beaten, "beaten", "met"));
  });
  const std::string skillList = list(p.startingSkills, "        ", [](const SkillFigures& s) {
    return fmt::format("\"skill\": {}, \"name\": {}, {}", quoted(saikoro::toString(s.skill->type)),
                       quoted(s.skill->name), rateFields(s.won, "wins", "runs"));
  });
  // The text starts with a line break and ends with one plus four spaces, so that the braces from
  // list() stand on lines of their own.
  return fmt::format(
      "\n      \"id\": {}, \"name\": {}, \"faces\": [{}],\n"
      "      {},\n"
      "      \"meanFloor\": {},\n"
      "      \"floors\": {},\n"
      "      \"bosses\": {},\n"
      "      \"startingSkills\": {},\n"
      "      \"meanGold\": {}, \"battlesPerRun\": {}, \"actionsPerRun\": {},\n"
      "      \"rollsPerBattle\": {}, \"bustsPerBattle\": {}\n    ",
      quoted(p.preset.id), quoted(p.preset.name), fmt::join(p.preset.faces, ", "),
      rateFields(p.won, "wins", "runs"), number(p.meanFloor), floors, bossList, skillList,
      number(p.meanGold), number(p.battlesPerRun), number(p.actionsPerRun),
      number(p.rollsPerBattle), number(p.bustsPerBattle));
}

}  // namespace

std::string overridesObject(const std::vector<Override>& overrides) {
  std::vector<std::string> members;
  for (const Override& o : overrides) {
    // The value is put in without quotes: path enemies.boss3.hp with value 25 gives
    // "enemies.boss3.hp": 25. No overrides give {}.
    members.push_back(fmt::format("{}: {}", quoted(o.path), o.value));
  }
  return fmt::format("{{{}}}", fmt::join(members, ", "));
}

std::string jsonReport(const ReportHeading& heading, const std::vector<PresetSummary>& presets) {
  const std::string skill =
      heading.skill ? quoted(saikoro::toString(*heading.skill)) : std::string("null");
  // Level 0, the game as it is, says nothing: its reports stay as they were.
  const std::string level = heading.challengeLevel > 0
                                ? fmt::format("  \"challengeLevel\": {},\n", heading.challengeLevel)
                                : std::string();
  return fmt::format(
      "{{\n  \"policy\": {},\n  \"runsPerPreset\": {},\n  \"seed\": {},\n"
      "  \"startingSkill\": {},\n{}  \"data\": {},\n  \"presets\": {}\n}}\n",
      quoted(heading.policy), heading.runsPerPreset, heading.seed, skill, level,
      overridesObject(heading.overrides), list(presets, "    ", presetObject));
}

}  // namespace saikoro::sim
