#include "app/history/challenge_ladder.hpp"

#include <algorithm>

#include "core/challenge.hpp"

namespace saikoro {

int highestOpenLevel(const std::vector<PastRun>& runs, int preset) {
  int open = 0;
  for (const PastRun& run : runs) {
    if (run.preset == preset && run.end == RunEnd::won) {
      open = std::max(open, std::min(run.challengeLevel + 1, kMaxChallengeLevel));
    }
  }
  return open;
}

}  // namespace saikoro
