#pragma once

#include "app/scenario/json_value.hpp"
#include "core/models.hpp"

namespace saikoro {

// The state as JSON: field names as in GameState and its records, in their
// declaration order; enumeration values by name; absent values as null;
// maps as objects keyed by value name in the map's own order (die boosts
// keyed by face position).
JsonValue toJson(const GameState& state);

}  // namespace saikoro
