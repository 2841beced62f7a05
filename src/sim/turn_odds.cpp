#include "sim/turn_odds.hpp"

#include <algorithm>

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
  const std::size_t rowSize = triangle(m_maxNeeded + 1);
  return m_worth[static_cast<std::size_t>(hitsLeft) * rowSize + triangle(needed) +
                 static_cast<std::size_t>(bank)];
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

// Fills every position up to `needed` anew. A position leans only on fewer
// hits left or a larger bank for the same need, so one pass in that order
// fills it.
void TurnOdds::growTo(int needed) {
  m_maxNeeded = std::max(needed, m_maxNeeded * 2);
  m_worth.assign(static_cast<std::size_t>(kMaxHits + 1) * triangle(m_maxNeeded + 1), 0.0);
  const double share = m_faces.empty() ? 0.0 : 1.0 / static_cast<double>(m_faces.size());
  for (int hits = 0; hits <= kMaxHits; ++hits) {
    for (int need = 1; need <= m_maxNeeded; ++need) {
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

TurnOdds& TurnOddsStore::oddsFor(const std::vector<int>& faces, double hitBonus) {
  std::vector<int> sorted = faces;
  std::sort(sorted.begin(), sorted.end());
  for (TurnOdds& odds : m_kept) {
    if (odds.faces() == sorted && odds.hitBonus() == hitBonus) {
      return odds;
    }
  }
  if (m_kept.size() >= kKeptDice) {
    m_kept.pop_front();
  }
  return m_kept.emplace_back(std::move(sorted), hitBonus);
}

}  // namespace saikoro::sim
