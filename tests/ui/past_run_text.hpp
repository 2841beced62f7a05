#pragma once

#include <fmt/format.h>

#include <QString>

#include "app/history/past_run.hpp"

namespace saikoro {

// A history row in one line, so that a comparison names what differs.
inline QString describe(const PastRun& run) {
  return QString::fromStdString(fmt::format(
      "{}..{} preset {} seed {} skill {} {} floor {} gold {} enemy {} battles {} boss {} rolls {} "
      "busts {} purchases {} items {} best STOP {} lost to the boss {} daily {} level {} "
      "full tally {}",
      run.started, run.ended, run.preset, run.seed, run.skill ? toString(*run.skill) : "none",
      toString(run.end), run.floor, run.gold, run.enemy, run.tally.battles,
      run.tally.boss ? *run.tally.boss : -1, run.tally.rolls, run.tally.busts, run.tally.purchases,
      run.tally.itemsUsed, run.tally.bestStop, run.tally.bossHpLost ? *run.tally.bossHpLost : -1,
      run.daily, run.challengeLevel, run.fullTally));
}

inline QString endName(RunEnd end) {
  return QString::fromUtf8(toString(end).data(), static_cast<qsizetype>(toString(end).size()));
}

}  // namespace saikoro
