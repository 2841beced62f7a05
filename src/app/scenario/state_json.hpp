#pragma once

#include "app/scenario/json_value.hpp"
#include "core/models.hpp"

namespace saikoro {

// The state as JSON: field names as in GameState and its records, in their
// declaration order; enumeration values by name; absent values as null;
// maps as objects keyed by value name in the map's own order (die boosts
// keyed by face position).
JsonValue toJson(const GameState& state);

// The value at a dot-separated `path` of toJson(state), as lookupPath finds
// it. Only the top-level member that the path starts in is built, so that
// a check of one number does not write out the whole log.
JsonValue toJsonAt(const GameState& state, std::string_view path);

}  // namespace saikoro
