#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/models.hpp"

namespace saikoro {

// What a run record says its actions end in: enough of the state to tell a
// record whose actions (or challenge level) were edited from the run that
// was played. The log is held as its line count and a hash of its lines.
struct EndCheck {
  int floor = 1;
  // The challenge level the actions were played at.
  int level = 0;
  int hp = 0;
  int maxHp = 0;
  int gold = 0;
  ViewState view = ViewState::battle;
  std::optional<RunOutcome> outcome;
  std::size_t logLines = 0;
  std::uint64_t logHash = 0;

  bool operator==(const EndCheck&) const = default;
};

// FNV-1a (64 bits) over the UTF-8 bytes of the log's lines, each followed by
// a line feed. The lines are the game's Japanese texts, whatever language
// the log is shown in, so the hash stays the same in every language.
std::uint64_t logHash(const RunLog& log);

// The check of a run at challenge level `level` that is in `state`.
EndCheck endCheckOf(const GameState& state, int level);

// The first field in which `found` differs from `expected`, as a sentence
// naming both values ("the floor is 3, the record says 4"), or absent when
// they agree.
std::optional<std::string> endCheckMismatch(const EndCheck& expected, const EndCheck& found);

}  // namespace saikoro
