#include "sim/partial_report.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/scenario/json_read.hpp"
#include "core/challenge.hpp"

namespace saikoro::sim {
namespace {

constexpr std::string_view kFormat = "saikoro-sim partial report";
constexpr long long kVersion = 1;
// A level above 0 is written after the starting skill.
constexpr std::ptrdiff_t kLevelPlace = 5;

// Calls `field` with the name and the member of every sum of a tally, in
// the order a partial report writes them.
template <class T, class Field>
void eachSum(T& tally, Field field) {
  // T is deduced as const Tally for writing and as Tally for reading. A sum left out of this list
  // is neither written nor read back, so it would be lost between a shard and the merge. Renaming
  // one changes the file format.
  field("runs", tally.runs);
  field("wins", tally.wins);
  field("endedOnFloor", tally.endedOnFloor);
  field("deathsOnFloor", tally.deathsOnFloor);
  field("bossMet", tally.bossMet);
  field("bossBeaten", tally.bossBeaten);
  field("skillRuns", tally.skillRuns);
  field("skillWins", tally.skillWins);
  field("gold", tally.gold);
  field("battles", tally.battles);
  field("rolls", tally.rolls);
  field("busts", tally.busts);
  field("actions", tally.actions);
}

JsonValue sumJson(std::int64_t sum) {
  return JsonValue::ofNumber(sum);
}

template <std::size_t N>
JsonValue sumJson(const std::array<std::int64_t, N>& sums) {
  std::vector<JsonValue> items;
  for (const std::int64_t sum : sums) {
    items.push_back(JsonValue::ofNumber(sum));
  }
  return JsonValue::list(std::move(items));
}

JsonValue tallyJson(int preset, const Tally& tally) {
  std::vector<JsonValue::Member> members{{"preset", JsonValue::ofNumber(preset)}};
  // The type of each member picks the sumJson overload: a single count becomes a number, an array
  // becomes a list.
  eachSum(tally, [&](std::string_view name, const auto& sum) {
    members.push_back({std::string(name), sumJson(sum)});
  });
  return JsonValue::record(std::move(members));
}

JsonValue textsJson(const std::vector<std::string>& texts) {
  std::vector<JsonValue> items;
  for (const std::string& text : texts) {
    items.push_back(JsonValue::ofText(text));
  }
  return JsonValue::list(std::move(items));
}

// Reads a partial report, naming the file and the field at fault.
class PartReader {
 public:
  explicit PartReader(std::string source) : m_source(std::move(source)) {}

  Outcome read(std::string_view text) {
    JsonValue document;
    try {
      document = readJson(text);
    } catch (const JsonReadError& error) {
      fail(
          fmt::format("not a partial report of saikoro-sim (not JSON it reads: {})", error.what()));
    }
    const JsonValue* format =
        document.kind == JsonValue::Kind::object ? document.member("format") : nullptr;
    if (format == nullptr || format->kind != JsonValue::Kind::text || format->text != kFormat) {
      fail("not a partial report of saikoro-sim (write one with --shard I/N --json)");
    }
    if (field(document, "version", JsonValue::Kind::number).number != kVersion) {
      fail(fmt::format("a partial report of another version (this saikoro-sim merges version {})",
                       kVersion));
    }
    Outcome o;
    o.policy = field(document, "policy", JsonValue::Kind::text).text;
    o.runsPerPreset = count(document, "runsPerPreset", 1, kMaxTotalRuns);
    o.seed = seed(field(document, "seed", JsonValue::Kind::text).text);
    const JsonValue& skill = *required(document, "startingSkill");
    if (skill.kind != JsonValue::Kind::null) {
      o.skill = skill.kind == JsonValue::Kind::text ? enumFromString<SkillType>(skill.text)
                                                    : std::nullopt;
      if (!o.skill) {
        fail("startingSkill: not a skill");
      }
    }
    if (const JsonValue* level = document.member("challengeLevel")) {
      o.challengeLevel = static_cast<int>(whole(*level, "challengeLevel", 1, kMaxChallengeLevel));
    }
    for (const JsonValue& preset : field(document, "presets", JsonValue::Kind::list).items) {
      o.presets.push_back(static_cast<int>(
          whole(preset, "presets", 0, static_cast<long long>(dicePresets.size()) - 1)));
    }
    const std::vector<JsonValue>& shard = field(document, "shard", JsonValue::Kind::list).items;
    if (shard.size() != 2) {
      fail("shard: wants [index, count]");
    }
    o.shard.count = whole(shard[1], "shard", 1, Shard::kMaxCount);
    o.shard.index = whole(shard[0], "shard", 1, o.shard.count);
    for (const JsonValue& path : field(document, "grid", JsonValue::Kind::list).items) {
      if (path.kind != JsonValue::Kind::text) {
        fail("grid: wants a list of key paths");
      }
      o.grid.push_back(path.text);
    }
    for (const JsonValue& variant : field(document, "variants", JsonValue::Kind::list).items) {
      o.variants.push_back(this->variant(variant, o.presets));
    }
    if (o.variants.empty() || (o.grid.empty() && o.variants.size() != 1)) {
      fail("variants: a plain simulation has one, a sweep at least one");
    }
    return o;
  }

 private:
  // [[noreturn]] lets callers carry on after a check as if it had passed, as required() does with
  // its pointer.
  [[noreturn]] void fail(std::string_view problem) const {
    throw MergeError(fmt::format("{}: {}", m_source, problem));
  }

  // The result is never null: a value that is no object and an object without the member both end
  // in fail().
  const JsonValue* required(const JsonValue& object, std::string_view name) const {
    const JsonValue* value = object.kind == JsonValue::Kind::object ? object.member(name) : nullptr;
    if (value == nullptr) {
      fail(fmt::format("{} is missing", name));
    }
    return value;
  }

  const JsonValue& field(const JsonValue& object, std::string_view name,
                         JsonValue::Kind kind) const {
    const JsonValue& value = *required(object, name);
    if (value.kind != kind) {
      fail(fmt::format("{} has the wrong type", name));
    }
    return value;
  }

  // Both bounds are allowed values. The casts of preset numbers to int rely on this check having
  // passed.
  long long whole(const JsonValue& value, std::string_view name, long long low,
                  long long high) const {
    if (value.kind != JsonValue::Kind::number || value.number < low || value.number > high) {
      fail(fmt::format("{}: wants a whole number from {} to {}", name, low, high));
    }
    return value.number;
  }

  long long count(const JsonValue& object, std::string_view name, long long low,
                  long long high) const {
    return whole(*required(object, name), name, low, high);
  }

  std::uint64_t seed(const std::string& text) const {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong to the number, so the end is
    // compared too: "12x" stops at the x and fails. An unsigned type admits no minus sign, and a
    // value beyond 64 bits sets the error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
      fail("seed: wants a whole number written as text");
    }
    return value;
  }

  Variant variant(const JsonValue& value, const std::vector<int>& presets) const {
    if (value.kind != JsonValue::Kind::object) {
      fail("variants: wants objects");
    }
    Variant v;
    try {
      v.data = balanceData(field(value, "data", JsonValue::Kind::object), m_source);
    } catch (const BalanceDataError& error) {
      // Rethrown as MergeError so that callers have one type to catch. The message goes on
      // unchanged, without the prefix fail() adds, since balanceData was already given the source.
      throw MergeError(error.what());
    }
    const std::vector<JsonValue>& tallies = field(value, "tallies", JsonValue::Kind::list).items;
    if (tallies.size() != presets.size()) {
      fail("tallies: wants one per preset");
    }
    for (std::size_t i = 0; i < tallies.size(); ++i) {
      v.results.push_back(result(tallies[i]));
      // mergeParts adds tallies by position, so results[i] has to belong to presets[i]. With
      // presets [0, 2], tallies for 2 and then 0 are refused.
      if (v.results.back().preset != presets[i]) {
        fail("tallies: not in the order of the presets");
      }
    }
    return v;
  }

  PresetResult result(const JsonValue& value) const {
    PresetResult r;
    r.preset = static_cast<int>(whole(*required(value, "preset"), "preset", 0,
                                      static_cast<long long>(dicePresets.size()) - 1));
    // Each sum is passed by reference and filled in place; its type picks the read() overload for
    // a number or for an array.
    eachSum(r.tally, [&](std::string_view name, auto& sum) { read(value, name, sum); });
    return r;
  }

  void read(const JsonValue& tally, std::string_view name, std::int64_t& sum) const {
    // A single sum may exceed the number of runs, as one run can add many rolls or much gold, so
    // its limit is far above that of an array's elements.
    sum = count(tally, name, 0, kMaxTotalRuns * 100000);
  }

  template <std::size_t N>
  void read(const JsonValue& tally, std::string_view name,
            std::array<std::int64_t, N>& sums) const {
    const std::vector<JsonValue>& items = field(tally, name, JsonValue::Kind::list).items;
    // The length must match the array of this build exactly; a shorter list is not padded with
    // zeros.
    if (items.size() != N) {
      fail(fmt::format("{}: wants {} numbers", name, N));
    }
    for (std::size_t i = 0; i < N; ++i) {
      sums[i] = whole(items[i], name, 0, kMaxTotalRuns);
    }
  }

  std::string m_source;
};

// Balance data is compared by its written JSON, which also serves as the text of the error
// message.
std::string dataText(const Variant& v) {
  return writeJson(v.data.document);
}

// The first setting in which `part` is not of the same simulation as
// `first`, or absent.
std::optional<std::string> difference(const Outcome& first, const Outcome& part) {
  if (first.seed != part.seed) {
    return fmt::format("seed ({} and {})", first.seed, part.seed);
  }
  if (first.policy != part.policy) {
    return fmt::format("policy ({} and {})", first.policy, part.policy);
  }
  if (first.runsPerPreset != part.runsPerPreset) {
    return fmt::format("runs per preset ({} and {})", first.runsPerPreset, part.runsPerPreset);
  }
  if (first.skill != part.skill) {
    return std::string("starting skill");
  }
  if (first.challengeLevel != part.challengeLevel) {
    return fmt::format("challenge level ({} and {})", first.challengeLevel, part.challengeLevel);
  }
  if (first.presets != part.presets) {
    return std::string("presets");
  }
  if (first.shard.count != part.shard.count) {
    return fmt::format("number of shards ({} and {})", first.shard.count, part.shard.count);
  }
  if (first.grid != part.grid || first.variants.size() != part.variants.size()) {
    return std::string("sweep grid");
  }
  for (std::size_t i = 0; i < first.variants.size(); ++i) {
    if (dataText(first.variants[i]) != dataText(part.variants[i])) {
      return fmt::format("balance data ({} and {})", dataText(first.variants[i]),
                         dataText(part.variants[i]));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string partialReport(const Outcome& o) {
  std::vector<JsonValue> presets;
  for (const int preset : o.presets) {
    presets.push_back(JsonValue::ofNumber(preset));
  }
  std::vector<JsonValue> variants;
  for (const Variant& v : o.variants) {
    std::vector<JsonValue> tallies;
    for (const PresetResult& r : v.results) {
      tallies.push_back(tallyJson(r.preset, r.tally));
    }
    variants.push_back(JsonValue::record(
        {{"data", v.data.document}, {"tallies", JsonValue::list(std::move(tallies))}}));
  }
  std::vector<JsonValue::Member> members{
      {"format", JsonValue::ofText(std::string(kFormat))},
      {"version", JsonValue::ofNumber(kVersion)},
      {"policy", JsonValue::ofText(o.policy)},
      {"runsPerPreset", JsonValue::ofNumber(o.runsPerPreset)},
      // Text: a seed may be too large for a JSON reader's whole numbers.
      {"seed", JsonValue::ofText(std::to_string(o.seed))},
      {"startingSkill",
       o.skill ? JsonValue::ofText(std::string(saikoro::toString(*o.skill))) : JsonValue::null()},
      {"presets", JsonValue::list(std::move(presets))},
      {"shard",
       JsonValue::list({JsonValue::ofNumber(o.shard.index), JsonValue::ofNumber(o.shard.count)})},
      {"grid", textsJson(o.grid)},
      {"variants", JsonValue::list(std::move(variants))},
  };
  // Level 0, the game as it is, is left out: its parts stay as they were.
  if (o.challengeLevel > 0) {
    members.insert(members.begin() + kLevelPlace,
                   {"challengeLevel", JsonValue::ofNumber(o.challengeLevel)});
  }
  return writeJson(JsonValue::record(std::move(members)), 2) + "\n";
}

Outcome readPartialReport(std::string_view text, const std::string& source) {
  return PartReader(source).read(text);
}

// Expects each part to be as readPartialReport leaves it: a shard index from 1 to the count, and
// one result per preset in every variant.
Outcome mergeParts(const std::vector<Part>& parts) {
  if (parts.empty()) {
    throw MergeError("no partial reports to merge");
  }
  const Part& first = parts.front();
  const std::int64_t count = first.outcome.shard.count;
  std::vector<const Part*> byShard(static_cast<std::size_t>(count), nullptr);
  for (const Part& part : parts) {
    // The first part is also compared with itself, which finds no difference. Afterwards every
    // part is known to have the same shard count, so its index fits byShard.
    if (const auto differs = difference(first.outcome, part.outcome)) {
      throw MergeError(fmt::format("{} and {} are parts of different simulations: their {} differ",
                                   first.source, part.source, *differs));
    }
    // A reference to the pointer, so that assigning to slot below fills the vector. Shard 1 goes
    // to position 0. The pointers stay valid because `parts` is not changed here.
    const Part*& slot = byShard[static_cast<std::size_t>(part.outcome.shard.index - 1)];
    if (slot != nullptr) {
      throw MergeError(fmt::format("{} and {} are both shard {}/{}", slot->source, part.source,
                                   part.outcome.shard.index, count));
    }
    slot = &part;
  }
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < byShard.size(); ++i) {
    if (byShard[i] == nullptr) {
      // Back to counting from 1: with four shards and positions 1 and 3 empty, the message reads
      // "shards 2/4, 4/4 missing".
      missing.push_back(fmt::format("{}/{}", i + 1, count));
    }
  }
  if (!missing.empty()) {
    throw MergeError(
        fmt::format("shard{} {} missing", missing.size() > 1 ? "s" : "", fmt::join(missing, ", ")));
  }

  // Settings, balance data and preset numbers are copied from the first part. Its tallies are
  // cleared because the loop below adds every part, the first included, which would otherwise
  // count twice.
  Outcome whole = first.outcome;
  whole.shard = Shard{};
  for (Variant& v : whole.variants) {
    for (PresetResult& r : v.results) {
      r.tally = Tally{};
    }
  }
  for (const Part& part : parts) {
    for (std::size_t i = 0; i < whole.variants.size(); ++i) {
      for (std::size_t p = 0; p < whole.presets.size(); ++p) {
        whole.variants[i].results[p].tally.merge(part.outcome.variants[i].results[p].tally);
      }
    }
  }
  return whole;
}

}  // namespace saikoro::sim
