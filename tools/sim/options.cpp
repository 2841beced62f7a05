#include "options.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "sim/policy.hpp"
#include "sim/simulation.hpp"

namespace saikoro::sim {

const char* const kUsage = R"(Usage: saikoro-sim [options]
       saikoro-sim sweep --data-grid GRID.json [options]
       saikoro-sim merge [--json] [--chart FILE.png] PART.json...
Plays many complete runs through the game's controller and reports how they went.

  --runs N          runs per preset (default 10000)
  --preset P        all (default), a preset id (normal, stable, attack, gamble, test)
                    or its position 0-4
  --policy POLICY   threshold:K (default threshold:15), cautious[:P], expert
                    or random
  --skill NAME      start every run with this skill (lifeInsurance, safety,
                    littleExtra, lastStand, calculator); by default the policy
                    picks one of two offered at random, as the skill screen does
  --level K         play at challenge level K (0, the game as it is, to 10)
  --seed S          seed of the whole simulation (default: drawn and reported)
  --threads T       threads to play on (default: the machine's cores, at
                    most 4 times as many)
  --json            print the report as JSON
  --chart FILE.png  also draw the win rates and floors reached into FILE.png
  --data FILE.json  play with the balance changes in FILE.json (see the README)
  --shard I/N       play only the I-th of N equal parts of the runs and print
                    a partial report (needs --json) for saikoro-sim merge
  --help            show this text

sweep plays every combination of the values listed in GRID.json (key paths
of the data file, such as {"enemies.boss3.hp": [50, 60, 70]}), on top of
--data when given, and prints one table (--chart: one chart) of win rates.
merge combines the partial reports of every shard of one simulation or
sweep into the report that playing it unsharded prints.

Runs per preset times presets may come to at most 1,000,000,000,000.
Exit status: 0 when the report was written, 1 when the simulation, the
report or the chart failed or a data, grid or partial report file was
refused, 2 for a bad command line.
)";

namespace {

// Accepts the text only if from_chars uses all of it: "12x" stops at the x and gives nullopt, as
// do an empty text, a leading space or plus sign, and a number too large for T. An unsigned T
// refuses a minus sign too.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

// Gives positions in dicePresets. An id is tried first, then "all", then a number, so an id that
// looked like a number would win over the position. With five presets "all" gives 0 to 4, "2"
// gives just 2, and "5" gives nullopt.
std::optional<std::vector<int>> parsePresets(const std::string& text) {
  std::vector<int> all;
  for (std::size_t i = 0; i < dicePresets.size(); ++i) {
    all.push_back(static_cast<int>(i));
    if (dicePresets[i].id == text) {
      return std::vector<int>{static_cast<int>(i)};
    }
  }
  if (text == "all") {
    return all;
  }
  const std::optional<int> index = parseWhole<int>(text);
  if (index && *index >= 0 && *index < static_cast<int>(dicePresets.size())) {
    return std::vector<int>{*index};
  }
  return std::nullopt;
}

// Splits at the first slash and keeps the 1-based index as typed: "2/4" gives Shard{2, 4}. "0/4"
// and "5/4" are out of range, and "1/2/3" fails because "2/3" is not a whole number.
std::optional<Shard> parseShard(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) {
    return std::nullopt;
  }
  const auto index = parseWhole<std::int64_t>(text.substr(0, slash));
  const auto count = parseWhole<std::int64_t>(text.substr(slash + 1));
  if (!index || !count || *count < 1 || *count > Shard::kMaxCount || *index < 1 ||
      *index > *count) {
    return std::nullopt;
  }
  return Shard{*index, *count};
}

// The absent options are what marks a failure; main() then prints the message with the usage text
// and exits with 2.
ParsedOptions fail(std::string message) {
  return ParsedOptions{std::nullopt, std::move(message)};
}

// Starts at index 1 because args still holds the word "merge" itself. Words that are not a known
// flag and do not begin with "--" are taken as part files, in the order given. The fields that
// merge has no flag for keep their Options defaults.
ParsedOptions parseMerge(const std::vector<std::string>& args) {
  Options o;
  o.command = Command::merge;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--chart") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        return fail("--chart wants a file name");
      }
      o.chartPath = args[++i];
    } else if (arg.starts_with("--")) {
      return fail(fmt::format("unknown option '{}' for merge", arg));
    } else {
      o.parts.push_back(arg);
    }
  }
  // A request for help needs no part files.
  if (o.parts.empty() && !o.help) {
    return fail("merge wants the partial reports of every shard");
  }
  return {o, {}};
}

// The rules between options, once all are read.
std::optional<std::string> conflict(const Options& o) {
  if (o.command == Command::sweep && !o.gridPath) {
    return "sweep wants --data-grid GRID.json";
  }
  if (o.command != Command::sweep && o.gridPath) {
    return "--data-grid belongs to saikoro-sim sweep";
  }
  if (o.shard && !o.seed) {
    return "--shard needs --seed: every shard must play the same simulation";
  }
  if (o.shard && !o.json) {
    return "--shard prints a partial report for saikoro-sim merge: add --json";
  }
  if (o.shard && o.chartPath) {
    return "--shard draws no chart: give --chart to saikoro-sim merge";
  }
  return std::nullopt;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& allArgs, int cores) {
  if (!allArgs.empty() && allArgs.front() == "merge") {
    return parseMerge(allArgs);
  }
  Options o;
  const bool sweep = !allArgs.empty() && allArgs.front() == "sweep";
  const std::vector<std::string> args(allArgs.begin() + (sweep ? 1 : 0), allArgs.end());
  o.command = sweep ? Command::sweep : Command::run;
  o.threads = cores;
  // More threads than this only cost memory and start-up time.
  const int maxThreads = 4 * cores;
  o.presets = *parsePresets("all");

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      o.help = true;
      continue;
    }
    if (flag == "--json") {
      o.json = true;
      continue;
    }
    static const std::vector<std::string> withValue{
        "--runs",  "--preset", "--policy",    "--skill", "--seed", "--threads",
        "--chart", "--data",   "--data-grid", "--shard", "--level"};
    if (std::find(withValue.begin(), withValue.end(), flag) == withValue.end()) {
      return fail(fmt::format("unknown option '{}'", flag));
    }
    if (i + 1 >= args.size()) {
      return fail(fmt::format("{} needs a value", flag));
    }
    const std::string& value = args[++i];
    if (flag == "--runs") {
      const auto runs = parseWhole<std::int64_t>(value);
      if (!runs || *runs < 1) {
        return fail(fmt::format("--runs wants a whole number of at least 1, not '{}'", value));
      }
      o.runs = *runs;
    } else if (flag == "--preset") {
      const auto presets = parsePresets(value);
      if (!presets) {
        return fail(fmt::format("unknown preset '{}'", value));
      }
      o.presets = *presets;
    } else if (flag == "--policy") {
      if (!makePolicy(value)) {
        return fail(fmt::format("unknown policy '{}'", value));
      }
      o.policy = value;
    } else if (flag == "--skill") {
      o.skill = enumFromString<SkillType>(value);
      if (!o.skill) {
        return fail(fmt::format("unknown skill '{}'", value));
      }
    } else if (flag == "--level") {
      const auto level = parseWhole<int>(value);
      if (!level || *level < 0 || *level > kMaxChallengeLevel) {
        return fail(fmt::format("--level wants a whole number from 0 to {}, not '{}'",
                                kMaxChallengeLevel, value));
      }
      o.challengeLevel = *level;
    } else if (flag == "--seed") {
      o.seed = parseWhole<std::uint64_t>(value);
      if (!o.seed) {
        return fail(fmt::format("--seed wants a whole number, not '{}'", value));
      }
    } else if (flag == "--threads") {
      const auto threads = parseWhole<int>(value);
      if (!threads || *threads < 1 || *threads > maxThreads) {
        return fail(
            fmt::format("--threads wants a whole number from 1 to {} (4 times the "
                        "machine's cores), not '{}'",
                        maxThreads, value));
      }
      o.threads = *threads;
    } else if (flag == "--data" || flag == "--data-grid") {
      if (value.empty()) {
        return fail(fmt::format("{} wants a file name", flag));
      }
      (flag == "--data" ? o.dataPath : o.gridPath) = value;
    } else if (flag == "--shard") {
      o.shard = parseShard(value);
      if (!o.shard) {
        return fail(fmt::format("--shard wants I/N with 1 <= I <= N <= {}, not '{}'",
                                Shard::kMaxCount, value));
      }
    } else {
      if (value.empty()) {
        return fail("--chart wants a file name");
      }
      o.chartPath = value;
    }
  }
  if (o.runs > kMaxTotalRuns / static_cast<std::int64_t>(o.presets.size())) {
    return fail(
        fmt::format("--runs {} for {} preset(s) makes more than the {} runs one "
                    "simulation may play",
                    o.runs, o.presets.size(), kMaxTotalRuns));
  }
  if (const auto problem = conflict(o); problem && !o.help) {
    return fail(*problem);
  }
  return {o, {}};
}

}  // namespace saikoro::sim
