#pragma once

#include "sim/view_policy.hpp"

namespace saikoro::sim {

// The common sense of the threshold and cautious players; they differ only
// in when they STOP (stopNow). Everything else follows fixed habits:
//
// Starting skill: the better of the two by the ranking life insurance,
// safety, little extra, last stand, calculator.
//
// Battle, in this order:
// - a pending death: the reroll token when one is held, else give up;
// - one item per turn, the first that applies: a heal pack when two enemy
//   hits could kill and the full 10 points would heal; armor plating at
//   once; a safety net when none is armed or spent in this battle; at the
//   start of a turn against a boss or mid-boss a doubler, and against the
//   boss a limit break (above 20 maximum hit points) and an all-in switch
//   (above 20 hit points); a spare reroll token (two or more held) to undo
//   a bust that cost hit points. The purifier is never used;
// - the little extra as soon as it is ready;
// - STOP when the bank is at least 1 and stopNow says so, else ROLL.
//
// Rewards: a new skill while a skill slot is free (the best by the ranking;
// declined when both slots are full); otherwise the heal below 60% of the
// maximum hit points, else the die's growth.
//
// Shop: buys the first affordable offer in the order reroll token (only
// when none is held), safety net, armor plating, heal pack, doubler, a
// skill (while a slot is free), limit break, all-in switch; never rerolls
// the offers; leaves when nothing more is wanted or affordable.
//
// Events: the altar's prayer (neither warp nor recoil), the fortune
// teller's foresight, declining the contract, the workshop's armor
// plating, and at the spring the water (hit points) when 10 points would
// heal, else the blessing.
//
// Boss preparation: the heal below 70% of the maximum hit points or with
// less than 8 gold, else the shop.
class DeliberatePolicy : public ViewPolicy {
 public:
  SkillType pickStartingSkill(const std::array<SkillType, 2>& offer, Rng& rng) const override;

 protected:
  // Whether to STOP now; asked only with a bank of at least 1.
  virtual bool stopNow(const GameState& state, const GameEngine& engine) const = 0;

 private:
  Action battle(const GameState& state, const GameEngine& engine,
                TurnOddsStore& odds) const override;
  Action reward(const GameState& state, const GameEngine& engine) const override;
  Action shop(const GameState& state) const override;
  Action bossPrep(const GameState& state) const override;
};

}  // namespace saikoro::sim
