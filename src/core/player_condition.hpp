#pragma once

#include <cstdint>

#include "models.hpp"
#include "queries.hpp"

// The player's hit points in a battle: losing them, the low-health skill, and
// falling to 0. Shared by ROLL, STOP and the enemy turn.
namespace saikoro {

// `hp` after losing `amount`, kept within 0..maxHp. Worked out in 64 bits, so
// that no damage, however large, overflows.
int loweredHp(int hp, int amount, int maxHp);

// The skill lastStand is equipped and the player is at 30% of maximum hit
// points or below (12 of 40 counts), compared in whole numbers.
inline bool lastStandInForce(const GameState& state) {
  return state.equippedSkills.contains(SkillType::lastStand) &&
         std::int64_t{state.player.hp} * 100 <=
             std::int64_t{state.player.maxHp} * kLastStandHpPercent;
}

// The end of a turn in which the player fell to 0 hit points; `state` holds
// the turn's changes. With a reroll token held the run waits for it to be
// used (pending death); without one the run ends as lost with `defeat`.
GameState playerDown(const GameState& state, const LogEntry& defeat);

}  // namespace saikoro
