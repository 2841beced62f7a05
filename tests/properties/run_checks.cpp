#include "run_checks.hpp"

#include <fmt/format.h>

#include <cstddef>

#include "app/scenario/json_value.hpp"
#include "app/scenario/state_json.hpp"
#include "core/enums.hpp"
#include "core/log_text.hpp"

namespace saikoro::explore {
namespace {

void checkPlayer(const GameState& s, std::vector<std::string>& out) {
  if (s.player.maxHp < 1) {
    out.push_back(fmt::format("maxHp {} is below 1", s.player.maxHp));
  }
  if (s.player.hp < 0 || s.player.hp > s.player.maxHp) {
    out.push_back(fmt::format("hp {} is outside 0..{}", s.player.hp, s.player.maxHp));
  }
  if (s.gold < 0) {
    out.push_back(fmt::format("gold {} is negative", s.gold));
  }
}

void checkInventory(const GameState& s, std::vector<std::string>& out) {
  const auto items = allValues<ItemType>();
  if (s.inventory.size() != items.size()) {
    out.push_back(
        fmt::format("the inventory holds {} item types, not {}", s.inventory.size(), items.size()));
  }
  std::size_t i = 0;
  for (const auto& [item, count] : s.inventory) {
    // Entries are compared by position, so one item missing from the middle also shifts those
    // after it and yields several texts besides the size one. The bound on i keeps an inventory
    // with too many entries from reading past items.
    if (i < items.size() && item != items[i]) {
      out.push_back(
          fmt::format("inventory entry {} is {}, not {}", i, toString(item), toString(items[i])));
    }
    if (count < 0) {
      out.push_back(fmt::format("inventory.{} is {}", toString(item), count));
    }
    ++i;
  }
}

void checkRun(const GameState& s, std::string_view presetName, std::vector<std::string>& out) {
  if (s.maxFloor != 6) {
    out.push_back(fmt::format("maxFloor is {}", s.maxFloor));
  }
  if (s.presetName != presetName) {
    out.push_back(fmt::format("presetName is {}, not {}", s.presetName, presetName));
  }
  if (s.floor < 1 || s.floor > 6) {
    out.push_back(fmt::format("floor {} is outside 1..6", s.floor));
  }
  // Comparing the two as bools catches both directions: an outcome before the run's end, and a
  // run's end without one.
  if (s.outcome.has_value() != (s.view == ViewState::runEnd)) {
    out.push_back(fmt::format("view {} with {} outcome", toString(s.view),
                              s.outcome ? toString(*s.outcome) : "no"));
  }
  if (s.view != ViewState::shop && !s.shopOffers.empty()) {
    out.push_back(fmt::format("{} shop offers in view {}", s.shopOffers.size(), toString(s.view)));
  }
  if (s.enemy.hp < 0 || s.enemy.hp > s.enemy.maxHp) {
    out.push_back(fmt::format("enemy hp {} is outside 0..{}", s.enemy.hp, s.enemy.maxHp));
  }
}

void checkCounters(const GameState& s, std::vector<std::string>& out) {
  for (const auto& [effect, turns] : s.battle.effects) {
    // A counter that has run down must leave the map; an entry kept at 0 counts as broken.
    if (turns < 1) {
      out.push_back(fmt::format("battle.effects.{} is {}", toString(effect), turns));
    }
  }
  for (const auto& [skill, battles] : s.skillCooldowns) {
    if (battles < 1) {
      out.push_back(fmt::format("skillCooldowns.{} is {}", toString(skill), battles));
    }
  }
  if (s.equippedSkills.size() > 2) {
    out.push_back(fmt::format("{} skills equipped", s.equippedSkills.size()));
  }
  for (const SkillType skill : s.equippedSkills) {
    if (!s.ownedSkills.contains(skill)) {
      out.push_back(fmt::format("{} is equipped but not owned", toString(skill)));
    }
  }
}

}  // namespace

std::vector<std::string> stateViolations(const GameState& state, std::string_view presetName) {
  std::vector<std::string> out;
  checkPlayer(state, out);
  checkInventory(state, out);
  checkRun(state, presetName, out);
  checkCounters(state, out);
  return out;
}

std::optional<std::string> changedLine(const std::vector<LogEntry>& lines, const RunLog& log) {
  if (log.size() < lines.size()) {
    return fmt::format("the log shrank from {} to {} lines", lines.size(), log.size());
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (log[i] != lines[i]) {
      return fmt::format("log line {} changed from \"{}\" to \"{}\"", i + 1,
                         logLine(lines[i], sourceLanguage()), logLine(log[i], sourceLanguage()));
    }
  }
  return std::nullopt;
}

std::string snapshot(const GameState& state) {
  // The log is emptied before the conversion so that its lines are never written out as JSON.
  JsonValue json = toJson(state.copyWith({.log = RunLog{}}));
  for (JsonValue::Member& member : json.members) {
    if (member.key == "log") {
      // The length comes from the original state, as the converted copy has an empty log; a log of
      // 120 lines is written as the number 120.
      member.value = JsonValue::ofNumber(static_cast<long long>(state.log.size()));
    }
  }
  return writeJson(json);
}

}  // namespace saikoro::explore
