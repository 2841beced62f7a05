#pragma once

#include <utility>
#include <vector>

#include "game_data.hpp"
#include "models.hpp"

namespace saikoro {

// What taking a choice of the running event does to the run, exactly as its
// rule then does it: the gold, hit points and maximum hit points before and
// after, the items gained, the timed effects added with their turns, and the
// share of 1s among the faces a ROLL draws from before and after.
struct EventChoiceOutcome {
  int goldBefore = 0;
  int goldAfter = 0;
  PlayerState playerBefore;
  PlayerState playerAfter;
  std::vector<std::pair<ItemType, int>> items;           // gained, in item order
  std::vector<std::pair<EventEffectType, int>> effects;  // turns added, in effect order
  double oneChanceBefore = 0;
  double oneChanceAfter = 0;
};

// The outcome of choice `index` of the event `state` shows, found by playing
// the choice's own rule on the state with a random source of its own (what
// the battle after it draws is no part of it). `preset` is the run's die
// preset. With no event to choose in, nothing changes.
EventChoiceOutcome eventChoiceOutcome(const GameState& state, const DicePreset& preset, int index);

}  // namespace saikoro
