#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "app/history/past_run.hpp"
#include "core/compendium.hpp"

namespace saikoro {

// How many runs met, used and won with one compendium entry.
struct EntryCounts {
  int met = 0;
  int used = 0;
  int won = 0;
  bool operator==(const EntryCounts&) const = default;
};

// The compendium as the run history keeps it: the counts of every entry,
// by the entry's position.
class CompendiumRecord {
 public:
  CompendiumRecord();

  // One more run that found `found`.
  void add(const Discoveries& found);
  // Counts kept under `key`; a key of no entry (a later game's) is passed over.
  void add(std::string_view key, const EntryCounts& counts);

  const EntryCounts& of(std::size_t position) const { return m_counts.at(position); }
  // How many entries some run has met, of how many there are.
  int metEntries() const;
  // How many entries runs other than one that found `found` have met: the
  // record as it stood before that run was added.
  int metEntriesWithout(const Discoveries& found) const;
  int entries() const { return static_cast<int>(m_counts.size()); }

  bool operator==(const CompendiumRecord&) const = default;

 private:
  std::vector<EntryCounts> m_counts;
};

// What a run kept before the history held its discoveries still tells of
// them: its starting skill, the enemies of the floors it passed, the enemy
// it met last and the boss.
Discoveries discoveriesOfPastRun(const PastRun& run);

}  // namespace saikoro
