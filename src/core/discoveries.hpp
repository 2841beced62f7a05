#pragma once

#include "action.hpp"
#include "compendium.hpp"
#include "models.hpp"

namespace saikoro {

// `found` after one step of a run from `previous` to `next` by `action`:
// the enemy fought, the items held, the skills owned, the event come upon
// and the timed effects running are met; an item spent, a skill equipped
// in a battle and an event's choice taken are used; an enemy brought down
// is won against, and a won run wins with every item and skill it used.
Discoveries discoveriesStep(Discoveries found, const GameState& previous, const GameState& next,
                            const Action& action);

}  // namespace saikoro
