#include "app/history/compendium_record.hpp"

#include <algorithm>

#include "core/balance.hpp"
#include "core/game_data.hpp"
#include "core/queries.hpp"

namespace saikoro {

CompendiumRecord::CompendiumRecord() : m_counts(compendiumEntries().size()) {}

void CompendiumRecord::add(const Discoveries& found) {
  for (std::size_t i = 0; i < m_counts.size(); ++i) {
    m_counts[i].met += found.met.test(i) ? 1 : 0;
    m_counts[i].used += found.used.test(i) ? 1 : 0;
    m_counts[i].won += found.won.test(i) ? 1 : 0;
  }
}

void CompendiumRecord::add(std::string_view key, const EntryCounts& counts) {
  if (const std::optional<std::size_t> position = compendiumPosition(key)) {
    EntryCounts& kept = m_counts[*position];
    kept = {kept.met + counts.met, kept.used + counts.used, kept.won + counts.won};
  }
}

int CompendiumRecord::metEntries() const {
  return static_cast<int>(std::count_if(m_counts.begin(), m_counts.end(),
                                        [](const EntryCounts& c) { return c.met > 0; }));
}

int CompendiumRecord::metEntriesWithout(const Discoveries& found) const {
  int met = 0;
  for (std::size_t i = 0; i < m_counts.size(); ++i) {
    met += m_counts[i].met - (found.met.test(i) ? 1 : 0) > 0 ? 1 : 0;
  }
  return met;
}

Discoveries discoveriesOfPastRun(const PastRun& run) {
  Discoveries found;
  const bool won = run.end == RunEnd::won;
  auto meet = [&](std::size_t position, bool beaten) {
    found.met.set(position);
    if (beaten) {
      found.won.set(position);
    }
  };
  if (run.skill) {
    meet(compendiumPosition(*run.skill), won);
    found.used.set(compendiumPosition(*run.skill));
  }
  for (int floor = 1; floor < run.floor; ++floor) {
    if (const EnemyTemplate* enemy = floorEnemy(floor, builtInBalance())) {
      meet(*enemyCompendiumPosition(enemy->id), true);
    }
  }
  if (const std::optional<std::size_t> last = enemyCompendiumPosition(run.enemy)) {
    meet(*last, won);
  }
  if (run.tally.boss && *run.tally.boss >= 0 &&
      static_cast<std::size_t>(*run.tally.boss) < bosses.size()) {
    meet(*enemyCompendiumPosition(bosses[static_cast<std::size_t>(*run.tally.boss)].id), won);
  }
  return found;
}

}  // namespace saikoro
