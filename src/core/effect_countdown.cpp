#include "effect_countdown.hpp"

#include <fmt/format.h>

#include "game_data.hpp"

namespace saikoro {

EffectCountdown countDownEffects(const Effects& effects) {
  EffectCountdown result;
  for (const auto& [effect, count] : effects) {
    if (count <= 1) {
      result.tickLines.push_back(fmt::format("  {}：終了", effectName(effect)));
    } else {
      result.remaining = result.remaining.set(effect, count - 1);
      result.tickLines.push_back(
          fmt::format("  {}：{}T → {}T", effectName(effect), count, count - 1));
    }
  }
  return result;
}

RunLog withTickLines(const RunLog& log, std::string_view heading,
                     const std::vector<std::string>& tickLines) {
  if (tickLines.empty()) {
    return log;
  }
  RunLog next = log.appended(heading);
  for (const std::string& line : tickLines) {
    next = next.appended(line);
  }
  return next;
}

}  // namespace saikoro
