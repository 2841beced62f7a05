#pragma once

#include <stdexcept>
#include <string_view>

#include "app/scenario/json_value.hpp"

namespace saikoro {

// Raised for a path that no state can have (a misspelt field, a position
// that is not a number, a step into a number or text).
class JsonPathError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The value at a dot-separated `path` of member names and list positions
// (`player.hp`, `pendingRewardChoices.0.type`). An absent value on the way,
// a missing map entry or a position past the end of a list gives null.
const JsonValue& lookupPath(const JsonValue& root, std::string_view path);

}  // namespace saikoro
