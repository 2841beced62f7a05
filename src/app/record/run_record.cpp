#include "app/record/run_record.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "app/scenario/json_read.hpp"
#include "app/scenario/json_value.hpp"
#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "core/shown_text.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kFormat = "saikoro-run";

[[noreturn]] void refuse(std::string_view problem) {
  throw RunRecordError(std::string(problem));
}

// The result refers into `document`, so it must not outlive it.
const JsonValue& field(const JsonValue& document, std::string_view name, JsonValue::Kind kind) {
  const JsonValue* value = document.member(name);
  if (value == nullptr) {
    refuse(fmt::format("the field \"{}\" is missing", name));
  }
  if (value->kind != kind) {
    refuse(fmt::format("the field \"{}\" has the wrong type", name));
  }
  return *value;
}

// Both bounds are inclusive. Callers rely on this check when they narrow the result or cast it to
// unsigned.
long long wholeNumber(const JsonValue& document, std::string_view name, long long low,
                      long long high) {
  const long long value = field(document, name, JsonValue::Kind::number).number;
  if (value < low || value > high) {
    refuse(fmt::format("the field \"{}\" is {}, outside {}..{}", name, value, low, high));
  }
  return value;
}

// The oldest record version this game still reads.
constexpr long long kOldestVersion = 1;

// Checks the format and version; returns the version.
long long checkFormat(const JsonValue& document) {
  if (document.kind != JsonValue::Kind::object) {
    refuse("not a run record (not a JSON object)");
  }
  if (field(document, "format", JsonValue::Kind::text).text != kFormat) {
    refuse("not a run record (another format)");
  }
  const long long version = field(document, "version", JsonValue::Kind::number).number;
  if (version > kRunRecordVersion) {
    refuse(fmt::format("made by a newer version of the game (record version {})", version));
  }
  if (version < kOldestVersion) {
    refuse(fmt::format("record version {} is not one this game reads", version));
  }
  for (const JsonValue::Member& member : document.members) {
    constexpr std::array known{"format", "version", "preset", "seed", "skills", "actions"};
    const bool startKnown = version >= 2 && (member.key == "started" || member.key == "level");
    const bool proofKnown = version >= 3 && (member.key == "offered" || member.key == "check");
    if (!startKnown && !proofKnown &&
        std::find(known.begin(), known.end(), member.key) == known.end()) {
      refuse(fmt::format("unknown field \"{}\"", shownText(member.key)));
    }
  }
  return version;
}

SkillList skillsOf(const JsonValue& document, std::string_view name) {
  std::vector<std::string_view> names;
  for (const JsonValue& item : field(document, name, JsonValue::Kind::list).items) {
    if (item.kind != JsonValue::Kind::text) {
      refuse("a skill that is not a text");
    }
    names.push_back(item.text);
  }
  try {
    return parseSkills(names);
  } catch (const std::invalid_argument& error) {
    refuse(error.what());
  }
}

template <class E>
E enumerationValue(const JsonValue& check, std::string_view name) {
  const std::string& text = field(check, name, JsonValue::Kind::text).text;
  const std::optional<E> value = enumFromString<E>(text);
  if (!value) {
    refuse(
        fmt::format("the check's \"{}\" is \"{}\", not one the game knows", name, shownText(text)));
  }
  return *value;
}

std::uint64_t hashOf(const JsonValue& check) {
  const std::string& text = field(check, "logHash", JsonValue::Kind::text).text;
  std::uint64_t hash = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
  if (text.size() != 16 || error != std::errc{} || end != text.data() + text.size()) {
    refuse(fmt::format("the check's \"logHash\" is \"{}\", not 16 hexadecimal digits",
                       shownText(text)));
  }
  return hash;
}

constexpr long long kMostInCheck = 1'000'000'000;

EndCheck checkOf(const JsonValue& document) {
  const JsonValue& check = field(document, "check", JsonValue::Kind::object);
  for (const JsonValue::Member& member : check.members) {
    constexpr std::array known{"floor", "level",   "hp",       "maxHp",  "gold",
                               "view",  "outcome", "logLines", "logHash"};
    if (std::find(known.begin(), known.end(), member.key) == known.end()) {
      refuse(fmt::format("unknown field \"{}\" in the check", shownText(member.key)));
    }
  }
  const auto number = [&check](std::string_view name, long long low) {
    return static_cast<int>(wholeNumber(check, name, low, kMostInCheck));
  };
  EndCheck end{
      .floor = number("floor", 1),
      .level = static_cast<int>(wholeNumber(check, "level", 0, kMaxChallengeLevel)),
      .hp = number("hp", -kMostInCheck),
      .maxHp = number("maxHp", -kMostInCheck),
      .gold = number("gold", -kMostInCheck),
      .view = enumerationValue<ViewState>(check, "view"),
      .outcome = std::nullopt,
      .logLines = static_cast<std::size_t>(wholeNumber(check, "logLines", 0, kMostInCheck)),
      .logHash = hashOf(check)};
  const JsonValue* outcome = check.member("outcome");
  if (outcome == nullptr) {
    refuse("the field \"outcome\" of the check is missing");
  }
  if (outcome->kind != JsonValue::Kind::null) {
    end.outcome = enumerationValue<RunOutcome>(check, "outcome");
  }
  return end;
}

std::string checkJson(const EndCheck& check) {
  return fmt::format(
      "{{\"floor\": {}, \"level\": {}, \"hp\": {}, \"maxHp\": {}, \"gold\": {}, "
      "\"view\": {}, \"outcome\": {}, \"logLines\": {}, \"logHash\": \"{:016x}\"}}",
      check.floor, check.level, check.hp, check.maxHp, check.gold, quoteJson(toString(check.view)),
      check.outcome ? quoteJson(toString(*check.outcome)) : std::string("null"), check.logLines,
      check.logHash);
}

std::string skillsJson(const SkillList& list) {
  std::vector<std::string> names;
  for (const SkillType skill : list) {
    names.push_back(quoteJson(toString(skill)));
  }
  return fmt::format("[{}]", fmt::join(names, ", "));
}

std::vector<Action> actionsOf(const JsonValue& document) {
  std::vector<Action> actions;
  const std::vector<JsonValue>& items = field(document, "actions", JsonValue::Kind::list).items;
  // Messages count actions from 1: a bad first entry is reported as "action 1".
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != JsonValue::Kind::text) {
      refuse(fmt::format("action {} is not a text", i + 1));
    }
    try {
      actions.push_back(parseAction(items[i].text));
    } catch (const std::invalid_argument& error) {
      refuse(fmt::format("action {}: {}", i + 1, error.what()));
    }
  }
  return actions;
}

// A record without the offer and the check is one read from before version
// 3, and is written as it was.
int writtenVersion(const RunRecord& record) {
  return record.offered || record.check ? kRunRecordVersion : 2;
}

}  // namespace

std::string writeRunRecord(const RunRecord& record) {
  std::string out =
      fmt::format("{{\n  \"format\": {},\n  \"version\": {},\n  \"preset\": {},\n  \"seed\": {},\n",
                  quoteJson(kFormat), writtenVersion(record), record.preset, record.seed);
  if (record.challengeLevel > 0) {
    out += fmt::format("  \"level\": {},\n", record.challengeLevel);
  }
  if (record.started) {
    out += fmt::format("  \"started\": {},\n", *record.started);
  }
  if (record.offered) {
    out += fmt::format("  \"offered\": {},\n", skillsJson(*record.offered));
  }
  out += fmt::format("  \"skills\": {},\n  \"actions\": [", skillsJson(record.skills));
  for (std::size_t i = 0; i < record.actions.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    out += quoteJson(toString(record.actions[i]));
  }
  out += record.actions.empty() ? "]" : "\n  ]";
  if (record.check) {
    out += fmt::format(",\n  \"check\": {}", checkJson(*record.check));
  }
  out += "\n}\n";
  return out;
}

RunRecord readRunRecord(std::string_view text) {
  JsonValue document;
  try {
    document = readJson(text);
  } catch (const JsonReadError& error) {
    refuse(fmt::format("not a run record (not JSON: {})", error.what()));
  }
  const long long version = checkFormat(document);
  RunRecord record;
  record.preset = static_cast<int>(
      wholeNumber(document, "preset", 0, static_cast<long long>(dicePresets.size()) - 1));
  record.seed = static_cast<std::uint64_t>(
      wholeNumber(document, "seed", 0, static_cast<long long>(kMaxSeed)));
  if (version >= 2 && document.member("started") != nullptr) {
    record.started = wholeNumber(document, "started", 0, static_cast<long long>(kMaxSeed));
  }
  if (version >= 2 && document.member("level") != nullptr) {
    record.challengeLevel = static_cast<int>(wholeNumber(document, "level", 0, kMaxChallengeLevel));
  }
  if (version >= 3) {
    record.offered = skillsOf(document, "offered");
    if (record.offered->size() != 2) {
      refuse(fmt::format("the record offers {} skills, not 2", record.offered->size()));
    }
    record.check = checkOf(document);
  }
  record.skills = skillsOf(document, "skills");
  record.actions = actionsOf(document);
  return record;
}

bool looksLikeRunRecord(std::string_view text) {
  // Empty or blank text gives npos and counts as a script. Nothing past the first character is
  // examined, so true does not mean that readRunRecord will accept the text.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

}  // namespace saikoro
