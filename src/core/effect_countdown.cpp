#include "effect_countdown.hpp"

#include <fmt/format.h>

#include "game_data.hpp"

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

RunLog withTickLines(const RunLog& log, std::string_view heading,
                     const EffectCountdown& countdown) {
  if (countdown.counted.empty()) {
    return log;
  }
  RunLog next = log.appended(heading);
  for (const auto& [effect, count] : countdown.counted) {
    next = count <= 1 ? next.appended("  {}：終了", effectName(effect))
                      : next.appended("  {}：{}T → {}T", effectName(effect), count, count - 1);
  }
  return next;
}

}  // namespace saikoro
