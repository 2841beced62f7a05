#pragma once

#include "models.hpp"

// Using an item in a battle, in two steps as the screen shows them: the item
// is spent and the turn's one item use taken, then the item acts.
namespace saikoro {

// One `item` fewer in `state`, and the turn's item use taken. The caller
// has checked that the rules take the use (refusalOf).
void spendItem(GameState& state, ItemType item);

// What the spent `item` does to `state`. A use that does not fit the moment
// (a reroll token before any 1) only logs why: the item stays spent.
void applyItem(GameState& state, ItemType item);

}  // namespace saikoro
