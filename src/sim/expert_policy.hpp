#pragma once

#include "sim/view_policy.hpp"

namespace saikoro::sim {

// "expert": plays as a strong player does, from the numbers the battle view
// shows (the bust chance, what a STOP deals, the enemy's next attack).
//
// Battle, in this order:
// - a pending death: the reroll token when one is held, else give up;
// - the little extra at a battle's start whenever it will be ready again for
//   the boss (so never on floor 5): with it no roll busts, and it rolls on
//   until the bank kills;
// - one item per turn where it changes the battle: armor plating at once; the
//   purifier on a running debuff; a heal pack when the next attacks could
//   kill; the doubler when a doubled STOP kills and a plain one does not;
//   against the boss the all-in switch while hit points are plenty; a safety
//   net (and against the boss a limit break) to roll on where it would
//   otherwise have to STOP short of the kill; a spare reroll token to undo a
//   bust that cost hit points;
// - STOP when it kills; ROLL while no roll can bust; otherwise whichever of
//   ROLL and STOP gives the better odds of winning the battle (TurnOdds),
//   counting the hit points it would cost.
//
// Between battles: the little extra first, then life insurance and safety;
// a reward that grows the die only when it lowers the share of 1s, else the
// heal; the shop's most useful offers for the fights ahead, keeping a few of
// each; the events' safe gains; before the boss the heal when it restores
// enough, else the shop.
class ExpertPolicy final : public ViewPolicy {
 public:
  std::string name() const override { return "expert"; }
  SkillType pickStartingSkill(const std::array<SkillType, 2>& offer, Rng& rng) const override;

 private:
  Action battle(const GameState& state, const GameEngine& engine,
                TurnOddsStore& odds) const override;
  Action reward(const GameState& state, const GameEngine& engine) const override;
  Action shop(const GameState& state) const override;
  Action bossPrep(const GameState& state) const override;
};

}  // namespace saikoro::sim
