#pragma once

#include <cstddef>
#include <list>
#include <vector>

namespace saikoro::sim {

// How well a battle goes from here when every later choice between ROLL and
// STOP is played as well as it can be: the worth of a position, 0 for a lost
// battle, and 1 plus `hitBonus` for every enemy attack the player could still
// take for a won one (so that of two sure wins the one that costs fewer hit
// points is worth more).
//
// A position is the bank still needed to bring the enemy down (in points of
// the die: `needed`), the bank of this turn (`bank`, below `needed`) and the
// enemy attacks the player can still survive (`hitsLeft`). A 1 busts; every
// other face adds to the bank; a bust or a STOP that falls short costs one
// attack. The odds are worked out once per die and kept.
class TurnOdds {
 public:
  TurnOdds(std::vector<int> faces, double hitBonus);

  // The faces the odds are for, sorted.
  const std::vector<int>& faces() const { return m_faces; }
  double hitBonus() const { return m_hitBonus; }

  double worth(int needed, int bank, int hitsLeft);
  // The worth of a battle won with `hitsLeft` attacks still to spare.
  double wonWith(int hitsLeft) const;

  static constexpr int kMaxHits = 12;

 private:
  void growTo(int needed);
  double& at(int needed, int bank, int hitsLeft);

  std::vector<int> m_faces;
  double m_hitBonus;
  int m_maxNeeded = 0;
  // By need, then bank (below the need), then hits left: the positions of
  // a larger need come after all those worked out before it.
  std::vector<double> m_worth;
};

// The odds a player has worked out for the last few dice he met: the
// simulator asks again for the same few dice all the time. A store belongs
// to one player on one thread; the odds it hands out stay where they are
// until the store forgets them, first the die asked for longest ago.
class TurnOddsStore {
 public:
  // The odds for a die with these faces (in any order).
  TurnOdds& oddsFor(const std::vector<int>& faces, double hitBonus);
  // The odds for that die are at hand (oddsFor would not work them out).
  bool keeps(std::vector<int> faces, double hitBonus) const;

  static constexpr std::size_t kKeptDice = 48;

 private:
  std::list<TurnOdds>::const_iterator find(const std::vector<int>& sortedFaces,
                                           double hitBonus) const;

  std::list<TurnOdds> m_kept;  // the die asked for longest ago first
};

}  // namespace saikoro::sim
