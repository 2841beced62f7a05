#include "app/record/run_record.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
    if (!startKnown && std::find(known.begin(), known.end(), member.key) == known.end()) {
      refuse(fmt::format("unknown field \"{}\"", shownText(member.key)));
    }
  }
  return version;
}

SkillList skillsOf(const JsonValue& document) {
  std::vector<std::string_view> names;
  for (const JsonValue& item : field(document, "skills", JsonValue::Kind::list).items) {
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

std::vector<Action> actionsOf(const JsonValue& document) {
  std::vector<Action> actions;
  const std::vector<JsonValue>& items = field(document, "actions", JsonValue::Kind::list).items;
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

}  // namespace

std::string writeRunRecord(const RunRecord& record) {
  std::string out =
      fmt::format("{{\n  \"format\": {},\n  \"version\": {},\n  \"preset\": {},\n  \"seed\": {},\n",
                  quoteJson(kFormat), kRunRecordVersion, record.preset, record.seed);
  if (record.challengeLevel > 0) {
    out += fmt::format("  \"level\": {},\n", record.challengeLevel);
  }
  if (record.started) {
    out += fmt::format("  \"started\": {},\n", *record.started);
  }
  std::vector<std::string> skills;
  for (const SkillType skill : record.skills) {
    skills.push_back(quoteJson(toString(skill)));
  }
  out += fmt::format("  \"skills\": [{}],\n  \"actions\": [", fmt::join(skills, ", "));
  for (std::size_t i = 0; i < record.actions.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    out += quoteJson(toString(record.actions[i]));
  }
  out += record.actions.empty() ? "]\n}\n" : "\n  ]\n}\n";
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
  record.skills = skillsOf(document);
  record.actions = actionsOf(document);
  return record;
}

bool looksLikeRunRecord(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

}  // namespace saikoro
