#pragma once

#include <fmt/format.h>

#include <string>

// Log lines written by more than one rule.
namespace saikoro {

// The face the next roll will take, announced while foresight lasts.
inline std::string foresightLine(int face) {
  return fmt::format("🔮 先読み：次の出目は {}", face);
}

}  // namespace saikoro
