#include "event_outcome.hpp"

#include <memory>

#include "engine.hpp"
#include "rng.hpp"

namespace saikoro {
namespace {

// The share of 1s among the faces a roll draws from (a face foreseen after
// the choice is a draw of its own and does not count).
double shareOfOnes(const GameState& state, const DicePreset& preset) {
  const RollFaces faces(state, preset);
  return faces.size() == 0 ? 0.0
                           : static_cast<double>(faces.ones()) / static_cast<double>(faces.size());
}

}  // namespace

EventChoiceOutcome eventChoiceOutcome(const GameState& state, const DicePreset& preset, int index) {
  const GameEngine scratch(std::make_unique<DefaultRng>(0), preset);
  const GameState after = scratch.perform(state, PickEvent{index});
  EventChoiceOutcome outcome{.goldBefore = state.gold,
                             .goldAfter = after.gold,
                             .playerBefore = state.player,
                             .playerAfter = after.player,
                             .items = {},
                             .effects = {},
                             .oneChanceBefore = shareOfOnes(state, preset),
                             .oneChanceAfter = shareOfOnes(after, preset)};
  for (const ItemType item : allValues<ItemType>()) {
    const int gained = after.inventory.valueOr(item, 0) - state.inventory.valueOr(item, 0);
    if (gained > 0) {
      outcome.items.emplace_back(item, gained);
    }
  }
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    const int added =
        after.battle.effects.valueOr(effect, 0) - state.battle.effects.valueOr(effect, 0);
    if (added > 0) {
      outcome.effects.emplace_back(effect, added);
    }
  }
  return outcome;
}

}  // namespace saikoro
