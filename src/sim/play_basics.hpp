#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/action.hpp"
#include "core/models.hpp"
#include "core/queries.hpp"

// What every policy that plays with purpose looks at the same way: counts it
// holds, room for a skill, a skill's place in its ranking, and the events'
// safe gains.
namespace saikoro::sim {

// A heal pack's hit points and the quiet spring's water.
inline constexpr int kHealPackPoints = 10;
inline constexpr int kSpringPoints = 10;

inline int held(const GameState& s, ItemType item) {
  return s.inventory.valueOr(item, 0);
}

inline int missingHp(const GameState& s) {
  return s.player.maxHp - s.player.hp;
}

inline bool slotFree(const GameState& s) {
  return s.equippedSkills.size() < kSkillSlots;
}

// The skill's place in `ranking` (best first); past the end when unranked.
template <std::size_t N>
std::size_t rankIn(const std::array<SkillType, N>& ranking, SkillType skill) {
  return static_cast<std::size_t>(std::find(ranking.begin(), ranking.end(), skill) -
                                  ranking.begin());
}

// The better of the two starting skills offered by `ranking`.
template <std::size_t N>
SkillType betterOf(const std::array<SkillType, N>& ranking, const std::array<SkillType, 2>& offer) {
  return rankIn(ranking, offer[0]) <= rankIn(ranking, offer[1]) ? offer[0] : offer[1];
}

// The events' safe gains: the altar's prayer (neither warp nor recoil), the
// fortune teller's foresight (it never busts), declining the contract, the
// workshop's armor plating, and at the spring the water when its points
// would heal in full, else the blessing.
Action safeEventChoice(const GameState& s);

}  // namespace saikoro::sim
