#include <optional>
#include <string>
#include <utility>

#include "balance.hpp"
#include "engine.hpp"
#include "rule_math.hpp"

// An event choice has no effect code of its own: its row's effects say what
// it does, and the rules below carry them out in their order.
namespace saikoro {
namespace {

// The effects a choice adds, in the order its rules find them.
class NewEffects {
 public:
  void add(EventEffectType effect, int turns) {
    // Counts add up when two rules find the same effect: foresight named in both cost and benefit,
    // without a count, would come to 6 turns.
    m_effects = m_effects.set(effect, m_effects.valueOr(effect, 0) + turns);
  }
  bool empty() const { return m_effects.empty(); }
  // The running effects with the new counts added on top.
  Effects addedTo(const Effects& running) const {
    Effects result = running;
    for (const auto& [effect, turns] : m_effects) {
      // An effect already running is prolonged, not replaced: 2 turns left plus 3 new ones make 5.
      result = result.set(effect, running.valueOr(effect, 0) + turns);
    }
    return result;
  }

 private:
  Effects m_effects;
};

// What an event choice changes, gathered by its rules in their order; the
// next state is built from it once.
struct EventOutcome {
  int gold = 0;
  Inventory inventory;
  PlayerState player;
  RunLog log;
  NewEffects added;
};

void gainGold(EventOutcome& outcome, int amount) {
  if (amount == 0) {
    return;
  }
  outcome.gold = saturatingAdd(outcome.gold, amount);
  outcome.log.append<LogMessage::eventGold>(amount, outcome.gold);
}

void gainItem(EventOutcome& outcome, std::optional<ItemType> item) {
  if (!item) {
    return;
  }
  outcome.inventory = outcome.inventory.set(*item, outcome.inventory.valueOr(*item, 0) + 1);
  outcome.log.append<LogMessage::eventItem>(*item);
}

void healHp(EventOutcome& outcome, int amount) {
  if (amount == 0) {
    return;
  }
  const PlayerState after = withHpChange(outcome.player, amount);
  outcome.log.append<LogMessage::eventHeal>(amount, outcome.player.hp, after.hp);
  outcome.player = after;
}

void payHp(EventOutcome& outcome, int amount) {
  if (amount == 0) {
    return;
  }
  outcome.player = withHpChange(outcome.player, -amount);
  outcome.log.append<LogMessage::eventHpCost>(amount, outcome.player.hp, outcome.player.maxHp);
}

void payMaxHp(EventOutcome& outcome, int amount) {
  if (amount == 0) {
    return;
  }
  outcome.player = withMaxHpChange(outcome.player, -amount, 0);
  outcome.log.append<LogMessage::eventMaxHpCost>(amount, outcome.player.maxHp);
}

void addEffect(EventOutcome& outcome, EventEffectType effect, int turns) {
  outcome.added.add(effect, turns);
  outcome.log.append<LogMessage::eventEffect>(effect, turns);
}

void addTimedEffect(EventOutcome& outcome, const std::optional<TimedEffect>& timed) {
  if (timed) {
    addEffect(outcome, timed->effect, timed->turns);
  }
}

// Foresight is granted only when it is not already in effect.
void addForesight(EventOutcome& outcome, const GameState& state, int turns) {
  if (turns == 0 || hasEffect(state, EventEffectType::foresight)) {
    return;
  }
  addEffect(outcome, EventEffectType::foresight, turns);
}

void addFocus(EventOutcome& outcome, int turns) {
  if (turns == 0) {
    return;
  }
  outcome.added.add(EventEffectType::focus, turns);
  outcome.log.append<LogMessage::eventFocus>(turns);
}

void addBlessing(EventOutcome& outcome, bool blessing) {
  if (!blessing) {
    return;
  }
  outcome.added.add(EventEffectType::blessing, 1);
  outcome.log.append<LogMessage::eventBlessing>();
}

// Whether the choice takes anything: hit points, or an effect laid on.
bool costs(const EventEffects& effects) {
  return effects.hpCost != 0 || effects.maxHpCost != 0 || effects.effect.has_value();
}

}  // namespace

void GameEngine::enterEvent(GameState& s) const {
  const auto& events = balance().events;
  const int index = m_rng->nextInt(static_cast<int>(events.size()));
  s.view = ViewState::event;
  s.shopOffers = ShopOffers{};
  s.eventState = EventState{index, false};
  s.log.append<LogMessage::eventStart>(EventRef{index}, s.floor);
}

GameState GameEngine::startEvent(const GameState& state) const {
  return changedCopy(state, [&](GameState& next) { enterEvent(next); });
}

void GameEngine::applyEventChoice(GameState& state, int index) const {
  const int eventIndex = state.eventState->eventIndex;
  const EventSpec& event = balance().events[static_cast<std::size_t>(eventIndex)];
  const EventChoice& choice = event.choices[static_cast<std::size_t>(index)];
  const EventEffects& effects = choice.effects;
  const EventChoiceRef chosen{eventChoiceNumber(eventIndex, index)};
  EventOutcome outcome{.gold = state.gold,
                       .inventory = state.inventory,
                       .player = state.player,
                       .log = state.log.appended<LogMessage::eventChoice>(chosen, chosen)
                                  .appended<LogMessage::eventBenefit>(chosen),
                       .added = {}};

  gainGold(outcome, effects.gold);
  gainItem(outcome, effects.item);
  healHp(outcome, effects.heal);
  payHp(outcome, effects.hpCost);
  payMaxHp(outcome, effects.maxHpCost);

  addTimedEffect(outcome, effects.effect);
  addForesight(outcome, state, effects.foresightTurns);
  addFocus(outcome, effects.focusTurns);
  addBlessing(outcome, effects.blessing);

  state.gold = outcome.gold;
  state.player = outcome.player;
  state.inventory = outcome.inventory;
  state.eventState = state.eventState->copyWith();
  state.log = outcome.log;
  if (!outcome.added.empty()) {
    state.battle.effects = outcome.added.addedTo(state.battle.effects);
    foreseeIfDue(state);
  }
  if (costs(effects)) {
    state.log.append<LogMessage::eventCost>(chosen);
  }
  enterBattle(state);
}

}  // namespace saikoro
