#include "effect_countdown.hpp"

namespace saikoro {

EffectCountdown countDownEffects(const Effects& effects) {
  EffectCountdown result{.counted = effects, .remaining = {}};
  for (const auto& [effect, count] : effects) {
    if (count > 1) {
      result.remaining = result.remaining.set(effect, count - 1);
    }
  }
  return result;
}

RunLog withTickLines(const RunLog& log, const LogEntry& heading, const EffectCountdown& countdown) {
  if (countdown.counted.empty()) {
    return log;
  }
  RunLog next = log.appended(heading);
  for (const auto& [effect, count] : countdown.counted) {
    next = count <= 1 ? next.appended<LogMessage::effectEnded>(effect)
                      : next.appended<LogMessage::effectTicked>(effect, count, count - 1);
  }
  return next;
}

}  // namespace saikoro
