#pragma once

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

// `log` with the heading and one tick line per effect counted down (the
// effect ended, or its turns before and after), or `log` itself when there
// was none.
RunLog withTickLines(const RunLog& log, const LogEntry& heading, const EffectCountdown& countdown);

}  // namespace saikoro
