#pragma once

#include <string_view>

// Log lines written by more than one rule.
namespace saikoro {

// The face the next roll will take, announced while foresight lasts.
inline constexpr std::string_view kForesightLine = "🔮 先読み：次の出目は {}";

}  // namespace saikoro
