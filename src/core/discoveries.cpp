#include "discoveries.hpp"

#include <variant>

namespace saikoro {
namespace {

CompendiumSet skillsIn(const SkillList& skills) {
  CompendiumSet set;
  for (const SkillType skill : skills) {
    set.set(compendiumPosition(skill));
  }
  return set;
}

CompendiumSet itemsHeld(const Inventory& inventory) {
  CompendiumSet set;
  for (const auto& [item, count] : inventory) {
    if (count > 0) {
      set.set(compendiumPosition(item));
    }
  }
  return set;
}

CompendiumSet itemsSpent(const Inventory& before, const Inventory& after) {
  CompendiumSet set;
  for (const auto& [item, count] : before) {
    if (after.valueOr(item, 0) < count) {
      set.set(compendiumPosition(item));
    }
  }
  return set;
}

CompendiumSet effectsRunning(const Effects& effects) {
  CompendiumSet set;
  for (const auto& [effect, count] : effects) {
    if (count > 0) {
      set.set(compendiumPosition(effect));
    }
  }
  return set;
}

}  // namespace

Discoveries discoveriesStep(Discoveries found, const GameState& previous, const GameState& next,
                            const Action& action) {
  const std::optional<std::size_t> enemy = enemyCompendiumPosition(next.enemy.id);
  if (enemy && next.view == ViewState::battle) {
    found.met.set(*enemy);
  }
  if (enemy && previous.enemy.id == next.enemy.id && previous.enemy.hp > 0 && next.enemy.hp == 0) {
    found.won.set(*enemy);
  }
  found.met |=
      itemsHeld(next.inventory) | skillsIn(next.ownedSkills) | effectsRunning(next.battle.effects);
  const CompendiumSet spent = itemsSpent(previous.inventory, next.inventory);
  if (std::holds_alternative<UseItem>(action)) {
    found.used |= spent;
  }
  // A skill equipped while a battle is fought, the winning blow's included.
  if (previous.view == ViewState::battle || next.view == ViewState::battle) {
    found.used |= skillsIn(next.equippedSkills);
  }
  // Taking a choice ends the event: it is the state before that names it.
  for (const GameState* state : {&previous, &next}) {
    if (state->eventState) {
      found.met.set(eventCompendiumPosition(state->eventState->eventIndex));
    }
  }
  if (std::holds_alternative<PickEvent>(action) && previous.eventState) {
    found.used.set(eventCompendiumPosition(previous.eventState->eventIndex));
  }
  if (!previous.outcome && next.outcome == RunOutcome::win) {
    found.won |= found.used;
  }
  return found;
}

}  // namespace saikoro
