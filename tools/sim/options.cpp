#include "options.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/game_data.hpp"
#include "sim/policy.hpp"
#include "sim/simulation.hpp"

namespace saikoro::sim {

const char* const kUsage = R"(Usage: saikoro-sim [options]
Plays many complete runs through the game's controller and reports how they went.

  --runs N          runs per preset (default 10000)
  --preset P        all (default), a preset id (normal, stable, attack, gamble, test)
                    or its position 0-4
  --policy POLICY   threshold:K (default threshold:15), cautious[:P] or random
  --skill NAME      start every run with this skill (lifeInsurance, safety,
                    littleExtra, lastStand, calculator); by default the policy
                    picks one of two offered at random, as the skill screen does
  --seed S          seed of the whole simulation (default: drawn and reported)
  --threads T       threads to play on (default: the machine's cores, at
                    most 4 times as many)
  --json            print the report as JSON
  --chart FILE.png  also draw the win rates and floors reached into FILE.png
  --help            show this text

Runs per preset times presets may come to at most 1,000,000,000,000.
Exit status: 0 when the report was written, 1 when the simulation, the
report or the chart failed, 2 for a bad command line.
)";

namespace {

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

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args, int cores) {
  Options o;
  o.threads = cores;
  // More threads than this only cost memory and start-up time.
  const int maxThreads = 4 * cores;
  o.presets = *parsePresets("all");
  auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };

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
    static const std::vector<std::string> withValue{"--runs", "--preset",  "--policy", "--skill",
                                                    "--seed", "--threads", "--chart"};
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
  return {o, {}};
}

}  // namespace saikoro::sim
