#pragma once

#include <vector>

#include "app/history/past_run.hpp"

namespace saikoro {

// The highest challenge level open on `preset` after `runs`: level 0 always,
// and each level won there opens the one above it (up to 10). Seeded and
// daily runs count as any other.
int highestOpenLevel(const std::vector<PastRun>& runs, int preset);

}  // namespace saikoro
