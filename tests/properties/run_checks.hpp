#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models.hpp"

namespace saikoro::explore {

// What every state of a run keeps, whatever was played: hit points within
// 0..maxHp with maxHp at least 1, gold not negative, all eight items held
// in their order with counts not negative, six floors, the preset's name,
// a floor within 1..6, an outcome exactly at the run's end, shop offers only
// in the shop, an enemy within its hit points, timed effects and cooldowns
// kept only while 1 or more, at most two skills equipped and all of them
// owned. One text per broken rule; empty when all hold.
std::vector<std::string> stateViolations(const GameState& state, std::string_view presetName);

// Where `log` differs from `lines` in its first lines.size() lines, or
// absent when it starts with exactly those lines.
std::optional<std::string> changedLine(const std::vector<LogEntry>& lines, const RunLog& log);

// A deep copy of the state as text: its JSON, with the log's length in
// place of its lines (the lines are copied and compared as they are, which
// is much cheaper). Two states with the same snapshot and the same lines
// are equal in every field, and a snapshot stays as it was whatever
// happens to the lists the state shares.
std::string snapshot(const GameState& state);

}  // namespace saikoro::explore
