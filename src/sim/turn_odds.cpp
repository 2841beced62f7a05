#include "sim/turn_odds.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace saikoro::sim {
namespace {

std::size_t triangle(int needed) {
  return static_cast<std::size_t>(needed) * static_cast<std::size_t>(needed - 1) / 2;
}

}  // namespace

TurnOdds::TurnOdds(std::vector<int> faces, double hitBonus)
    : m_faces(std::move(faces)), m_hitBonus(hitBonus) {
  std::sort(m_faces.begin(), m_faces.end());
}

double TurnOdds::wonWith(int hitsLeft) const {
  return 1.0 + m_hitBonus * std::clamp(hitsLeft, 0, kMaxHits);
}

double& TurnOdds::at(int needed, int bank, int hitsLeft) {
  constexpr auto kHitCounts = static_cast<std::size_t>(kMaxHits + 1);
  return m_worth[(triangle(needed) + static_cast<std::size_t>(bank)) * kHitCounts +
                 static_cast<std::size_t>(hitsLeft)];
}

double TurnOdds::worth(int needed, int bank, int hitsLeft) {
  if (hitsLeft < 0) {
    return 0.0;
  }
  hitsLeft = std::min(hitsLeft, kMaxHits);
  if (bank >= needed) {
    return wonWith(hitsLeft);
  }
  if (needed > m_maxNeeded) {
    growTo(needed);
  }
  return at(needed, bank, hitsLeft);
}

// Fills the positions of the needs beyond those already worked out, up to
// `needed`. A position leans only on a smaller need, or on fewer hits left
// or a larger bank for the same need, so one pass in that order fills it.
void TurnOdds::growTo(int needed) {
  const int firstNew = m_maxNeeded + 1;
  m_maxNeeded = needed;
  m_worth.resize(static_cast<std::size_t>(kMaxHits + 1) * triangle(m_maxNeeded + 1));
  const double share = m_faces.empty() ? 0.0 : 1.0 / static_cast<double>(m_faces.size());
  for (int need = firstNew; need <= m_maxNeeded; ++need) {
    for (int hits = 0; hits <= kMaxHits; ++hits) {
      const double afterHit = hits == 0 ? 0.0 : at(need, 0, hits - 1);
      for (int bank = need - 1; bank >= 0; --bank) {
        double roll = 0.0;
        for (const int face : m_faces) {
          if (face == 1) {
            roll += share * afterHit;
          } else {
            roll += share * (bank + face >= need ? wonWith(hits) : at(need, bank + face, hits));
          }
        }
        const double stop = bank == 0 ? 0.0 : (hits == 0 ? 0.0 : at(need - bank, 0, hits - 1));
        at(need, bank, hits) = std::max(roll, stop);
      }
    }
  }
}

// The die asked for last is kept last: a run asks for its die again and
// again, so the search from the back finds it at once.
std::list<TurnOdds>::const_iterator TurnOddsStore::find(const std::vector<int>& sortedFaces,
                                                        double hitBonus) const {
  const auto kept = std::find_if(m_kept.rbegin(), m_kept.rend(), [&](const TurnOdds& odds) {
    return odds.faces() == sortedFaces && odds.hitBonus() == hitBonus;
  });
  return kept == m_kept.rend() ? m_kept.end() : std::next(kept).base();
}

bool TurnOddsStore::keeps(std::vector<int> faces, double hitBonus) const {
  std::sort(faces.begin(), faces.end());
  return find(faces, hitBonus) != m_kept.end();
}

TurnOdds& TurnOddsStore::oddsFor(const std::vector<int>& faces, double hitBonus) {
  std::vector<int> sorted = faces;
  std::sort(sorted.begin(), sorted.end());
  const auto kept = find(sorted, hitBonus);
  if (kept != m_kept.end()) {
    m_kept.splice(m_kept.end(), m_kept, kept);
    return m_kept.back();
  }
  if (m_kept.size() >= kKeptDice) {
    m_kept.pop_front();
  }
  return m_kept.emplace_back(std::move(sorted), hitBonus);
}

}  // namespace saikoro::sim
