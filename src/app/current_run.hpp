#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/game_notifier.hpp"
#include "app/history/past_run.hpp"
#include "app/record/run_record.hpp"
#include "app/run_counts.hpp"

namespace saikoro {

// One run from its making to its end: its controller, and what its record
// and its entry in the history need besides its state (the preset, level
// and seed it was made with, the time it began, its counts).
class CurrentRun {
 public:
  struct Origin {
    int preset = 0;
    int level = 0;
    std::uint64_t seed = 0;
  };

  // `started`: when the run began, absent for a run whose first action is
  // still to come.
  CurrentRun(std::unique_ptr<GameNotifier> game, Origin origin, RunCounts counts,
             std::optional<std::int64_t> started);

  GameNotifier& game() const { return *m_game; }

  // A run that has begun (its skills are chosen) and has not ended.
  bool inProgress() const;

  // Counts the step that `cause` made at `now` (seconds since 1970-01-01
  // UTC): the run begins at its first action. The run's end when the step
  // ended it.
  std::optional<RunEnd> step(const GameState& previous, const GameState& next, const Action& cause,
                             std::int64_t now);

  // The run as a record: the starting skills taken as its first action are
  // its start, the other actions follow. A run not yet begun begins `now`.
  RunRecord record(std::int64_t now) const;

  // The run as the history keeps it, ended `now` as `end`.
  PastRun past(RunEnd end, std::int64_t now) const;

 private:
  std::unique_ptr<GameNotifier> m_game;
  Origin m_origin;
  RunCounts m_counts;
  std::optional<std::int64_t> m_started;
};

}  // namespace saikoro
