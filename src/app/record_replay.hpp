#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/game_notifier.hpp"
#include "app/record/run_record.hpp"
#include "app/run_counts.hpp"

namespace saikoro {

// A run rebuilt from its record, with its counts.
struct ReplayedRun {
  std::unique_ptr<GameNotifier> game;
  RunCounts counts;
};

// Makes the controller of a new run of `preset` at challenge level `level`
// whose random source is seeded with `seed`.
using RunMaker =
    std::function<std::unique_ptr<GameNotifier>(int preset, std::uint64_t seed, int level)>;

// The run of `record`, made by `makeRun` and replayed action by action
// through the rules, silently (its controller has no audio). Throws
// RunRecordError for a preset or a level that does not exist, skills
// offered that are not those of the seed or starting skills not among them,
// an action the rules refuse (a tampered record, or actions after the run's
// end), or a last state other than the record's check says.
ReplayedRun replayRecord(const RunRecord& record, const RunMaker& makeRun);

}  // namespace saikoro
