#pragma once

#include <stdexcept>
#include <string_view>

#include "app/scenario/json_value.hpp"

namespace saikoro {

// Text that is not JSON, or JSON this reader does not take: what() says
// what and where ("at byte 17: ...").
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One JSON value from `text`, with nothing but white space around it.
// Numbers must be whole and fit a long long (the game writes no others);
// objects come back as records in their written order. Nesting deeper than
// 64 levels is refused, so hostile input cannot exhaust the stack.
JsonValue readJson(std::string_view text);

}  // namespace saikoro
