#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models.hpp"

namespace saikoro {

// Timed effects after one turn has passed, and the tick lines that tell it.
struct EffectCountdown {
  Effects remaining;
  std::vector<std::string> tickLines;
};

// Counts every effect down by one turn, in order: an effect at 1 or less
// ends ("  歪み：終了"), any other keeps its place one turn shorter
// ("  歪み：3T → 2T").
EffectCountdown countDownEffects(const Effects& effects);

// `log` with the heading and the tick lines appended, or `log` itself when
// there is no tick line.
RunLog withTickLines(const RunLog& log, std::string_view heading,
                     const std::vector<std::string>& tickLines);

}  // namespace saikoro
