#pragma once

#include <string_view>

#include "models.hpp"

namespace saikoro {

// Timed effects after one turn has passed: every effect down by one turn,
// in order; an effect at 1 or less ends, any other keeps its place one turn
// shorter.
struct EffectCountdown {
  Effects counted;  // the effects as they were before the turn passed
  Effects remaining;
};

EffectCountdown countDownEffects(const Effects& effects);

// `log` with the heading and one tick line per effect counted down
// ("  歪み：終了", "  歪み：3T → 2T"), or `log` itself when there was none.
RunLog withTickLines(const RunLog& log, std::string_view heading, const EffectCountdown& countdown);

}  // namespace saikoro
