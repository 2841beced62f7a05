#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iterator>

#include "sim/report.hpp"

namespace saikoro::sim {

std::string percent(double share) {
  // The share is a fraction of 1: 0.1234 becomes "12.3%".
  return fmt::format("{:.1f}%", share * 100.0);
}

std::string percentOrDash(const Rate& rate) {
  return rate.value() ? percent(*rate.value()) : "-";
}

std::string interval(const Rate& rate) {
  // Tested before the interval is asked for, as there is none to show without runs.
  if (!rate.value()) {
    return "-";
  }
  const Interval ci = rate.interval();
  return fmt::format("{} – {}", percent(ci.low), percent(ci.high));
}

std::string startingSkillText(const ReportHeading& h) {
  // Without a fixed skill the policy picks one in each run, so the text says that instead of a
  // name.
  return h.skill ? fmt::format("{} ({})", saikoro::toString(*h.skill), skillOf(*h.skill).name)
                 : std::string("the policy's pick of two offered");
}

namespace {

std::string faces(const DicePreset& preset) {
  return fmt::format("{}", fmt::join(preset.faces, " "));
}

void writeHeading(std::string& out, const ReportHeading& h) {
  fmt::format_to(std::back_inserter(out),
                 "Saikoro balance simulation\n"
                 "policy {} · {} runs per preset · seed {} · starting skill: {}\n",
                 h.policy, groupedNumber(h.runsPerPreset), h.seed, startingSkillText(h));
  // Level 0, the game as it is, says nothing: its reports stay as they were.
  if (h.challengeLevel > 0) {
    fmt::format_to(std::back_inserter(out), "challenge level {}\n", h.challengeLevel);
  }
  if (!h.overrides.empty()) {
    fmt::format_to(std::back_inserter(out), "data changed: {}\n", overridesLine(h.overrides));
  }
  out += '\n';
}

void writeComparison(std::string& out, const std::vector<PresetSummary>& presets) {
  // The interval column holds 15 characters, enough for the widest case, "100.0% – 100.0%".
  fmt::format_to(std::back_inserter(out), "{:<8} {:>8}  {:<15} {:>6} {:>7} {:>8} {:>7}\n", "preset",
                 "win rate", "95% CI", "floor", "gold", "rolls/b", "busts/b");
  for (const PresetSummary& p : presets) {
    fmt::format_to(std::back_inserter(out),
                   "{:<8} {:>8}  {:<15} {:>6.2f} {:>7.1f} {:>8.2f} {:>7.2f}\n", p.preset.id,
                   percentOrDash(p.won), interval(p.won), p.meanFloor, p.meanGold, p.rollsPerBattle,
                   p.bustsPerBattle);
  }
  out += '\n';
}

void writeFloors(std::string& out, const PresetSummary& p) {
  fmt::format_to(std::back_inserter(out), "  Floor reached: mean {:.2f}\n", p.meanFloor);
  fmt::format_to(std::back_inserter(out), "    {:<7} {:>16} {:>16} {:>16}\n", "floor", "reached",
                 "ended here", "died here");
  // Stands in for a zero run count, so that the shares below do not divide by zero.
  const double runs = static_cast<double>(p.won.of > 0 ? p.won.of : 1);
  // Shares are of all the preset's runs, not of those that reached the floor. 9 characters for the
  // count, a space and 6 for the share make the 16 of the column: 1,234 of 10,000 runs gives
  // "1,234" and "12.3%", each padded on the left.
  auto cell = [&](std::int64_t n) {
    return fmt::format("{:>9} {:>6}", groupedNumber(n), percent(static_cast<double>(n) / runs));
  };
  for (const FloorFigures& f : p.floors) {
    fmt::format_to(std::back_inserter(out), "    {:<7} {:>16} {:>16} {:>16}\n", f.floor,
                   cell(f.reached), cell(f.endedHere), cell(f.deaths));
  }
  // Wins complete the table as a last row, after the floors.
  fmt::format_to(std::back_inserter(out), "    {:<7} {:>16}\n", "cleared", cell(p.won.hits));
}

void writeBosses(std::string& out, const PresetSummary& p) {
  fmt::format_to(std::back_inserter(out), "  Bosses: {:>8} {:>8} {:>8}  {}\n", "met", "beaten",
                 "win rate", "95% CI");
  for (const BossFigures& b : p.bosses) {
    // The rate is of the meetings with this boss, not of all runs. The name comes last and without
    // a width, so its length cannot shift the other columns.
    fmt::format_to(std::back_inserter(out), "    {:<6} {:>8} {:>8} {:>8}  {:<15} {}\n", b.boss->id,
                   groupedNumber(b.beaten.of), groupedNumber(b.beaten.hits),
                   percentOrDash(b.beaten), interval(b.beaten), b.boss->name);
  }
}

void writeSkills(std::string& out, const PresetSummary& p) {
  fmt::format_to(std::back_inserter(out), "  Starting skill: {:>7} {:>8} {:>8}\n", "runs", "wins",
                 "win rate");
  for (const SkillFigures& s : p.startingSkills) {
    // Here too the name ends the line, unpadded. `of` is the number of runs begun with this skill.
    fmt::format_to(std::back_inserter(out), "    {:<13} {:>8} {:>8} {:>8}  {}\n",
                   saikoro::toString(s.skill->type), groupedNumber(s.won.of),
                   groupedNumber(s.won.hits), percentOrDash(s.won), s.skill->name);
  }
}

void writePreset(std::string& out, const PresetSummary& p) {
  fmt::format_to(std::back_inserter(out), "■ {} {} — die {}\n", p.preset.id, p.preset.name,
                 faces(p.preset));
  fmt::format_to(std::back_inserter(out), "  Win rate: {} (95% CI {}), {} of {} runs\n",
                 percentOrDash(p.won), interval(p.won), groupedNumber(p.won.hits),
                 groupedNumber(p.won.of));
  writeFloors(out, p);
  writeBosses(out, p);
  writeSkills(out, p);
  fmt::format_to(std::back_inserter(out),
                 "  Per run: gold {:.1f} at the end, {:.2f} battles, {:.1f} actions\n", p.meanGold,
                 p.battlesPerRun, p.actionsPerRun);
  fmt::format_to(std::back_inserter(out), "  Per battle: {:.2f} rolls, {:.2f} busts\n\n",
                 p.rollsPerBattle, p.bustsPerBattle);
}

}  // namespace

std::string overridesLine(const std::vector<Override>& overrides) {
  std::vector<std::string> changes;
  for (const Override& o : overrides) {
    changes.push_back(fmt::format("{} = {}", o.path, o.value));
  }
  return fmt::format("{}", fmt::join(changes, ", "));
}

std::string groupedNumber(std::int64_t n) {
  // The sign is taken off first so that it does not count as a digit, and is put back at the end.
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: in 12345 that is at i = 2 with
    // three left, giving "12,345". Without i > 0, 123 would become ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string textReport(const ReportHeading& heading, const std::vector<PresetSummary>& presets) {
  std::string out;
  writeHeading(out, heading);
  // The comparison takes in all presets at once, so it comes before the loop that writes them one
  // by one.
  writeComparison(out, presets);
  for (const PresetSummary& p : presets) {
    writePreset(out, p);
  }
  return out;
}

}  // namespace saikoro::sim
