#include <array>
#include <optional>
#include <string>
#include <utility>

#include "balance.hpp"
#include "engine.hpp"
#include "event_amounts.hpp"
#include "rule_math.hpp"
#include "text_numbers.hpp"

// An event choice has no effect code of its own: what it does is read from
// its benefit and cost texts by the text rules below.
namespace saikoro {
namespace {

constexpr int kDefaultTurns = 3;

// The timed effects a cost text can name, in the order they are looked for.
constexpr std::array<std::pair<std::string_view, EventEffectType>, 5> costKeywords{{
    {"歪み", EventEffectType::warp},
    {"反動", EventEffectType::recoil},
    {"先読み", EventEffectType::foresight},
    {"脆弱", EventEffectType::vulnerable},
    {"不整合", EventEffectType::inconsistency},
}};

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A turn count written in ASCII parentheses, "(2)"; full-width ones do not count.
int turnsFromText(std::string_view text, int fallback) {
  return numberAfter(text, "(", ")").value_or(fallback);
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The text before the first "獲得" that has something before it.
std::optional<std::string_view> nameBeforeGain(std::string_view benefit) {
  constexpr std::string_view gain = "獲得";
  const std::size_t at = benefit.find(gain, 1);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  return trimmed(benefit.substr(0, at));
}

// The effects a choice adds, in the order its rules find them.
class NewEffects {
 public:
  void add(EventEffectType effect, int turns) {
    m_effects = m_effects.set(effect, m_effects.valueOr(effect, 0) + turns);
  }
  bool empty() const { return m_effects.empty(); }
  // The running effects with the new counts added on top.
  Effects addedTo(const Effects& running) const {
    Effects result = running;
    for (const auto& [effect, turns] : m_effects) {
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

void gainGold(EventOutcome& outcome, std::string_view benefit) {
  const std::optional<int> amount = amountIn(benefit, EventAmount::gold);
  if (!amount) {
    return;
  }
  outcome.gold = saturatingAdd(outcome.gold, *amount);
  outcome.log.append<LogMessage::eventGold>(*amount, outcome.gold);
}

void gainItem(EventOutcome& outcome, std::string_view benefit) {
  const std::optional<std::string_view> name = nameBeforeGain(benefit);
  const std::optional<ItemType> item = name ? itemTypeFromName(*name) : std::nullopt;
  if (!item) {
    return;
  }
  outcome.inventory = outcome.inventory.set(*item, outcome.inventory.valueOr(*item, 0) + 1);
  outcome.log.append<LogMessage::eventItem>(*item);
}

void healHp(EventOutcome& outcome, std::string_view benefit) {
  const std::optional<int> amount = amountIn(benefit, EventAmount::heal);
  if (!amount) {
    return;
  }
  const PlayerState after = withHpChange(outcome.player, *amount);
  outcome.log.append<LogMessage::eventHeal>(*amount, outcome.player.hp, after.hp);
  outcome.player = after;
}

void payHp(EventOutcome& outcome, std::string_view cost) {
  const std::optional<int> amount = amountIn(cost, EventAmount::hpCost);
  if (!amount) {
    return;
  }
  outcome.player = withHpChange(outcome.player, -*amount);
  outcome.log.append<LogMessage::eventHpCost>(*amount, outcome.player.hp, outcome.player.maxHp);
}

void payMaxHp(EventOutcome& outcome, std::string_view cost) {
  const std::optional<int> amount = amountIn(cost, EventAmount::maxHpCost);
  if (!amount) {
    return;
  }
  outcome.player = withMaxHpChange(outcome.player, -*amount, 0);
  outcome.log.append<LogMessage::eventMaxHpCost>(*amount, outcome.player.maxHp);
}

void addEffect(EventOutcome& outcome, EventEffectType effect, int turns) {
  outcome.added.add(effect, turns);
  outcome.log.append<LogMessage::eventEffect>(effect, turns);
}

void addCostEffects(EventOutcome& outcome, std::string_view cost) {
  for (const auto& [keyword, effect] : costKeywords) {
    if (contains(cost, keyword)) {
      addEffect(outcome, effect, turnsFromText(cost, kDefaultTurns));
    }
  }
}

// A benefit naming foresight grants it, unless it is already in effect.
void addForesight(EventOutcome& outcome, const GameState& state, std::string_view benefit) {
  const std::string_view keyword = effectName(EventEffectType::foresight);
  if (!contains(benefit, keyword) || hasEffect(state, EventEffectType::foresight)) {
    return;
  }
  addEffect(outcome, EventEffectType::foresight, turnsFromText(benefit, kDefaultTurns));
}

void addFocus(EventOutcome& outcome, std::string_view benefit, std::string_view cost) {
  constexpr std::string_view keyword = "集中";
  if (!contains(benefit, keyword) && !contains(cost, keyword)) {
    return;
  }
  const int turns = turnsFromText(contains(benefit, keyword) ? benefit : cost, kDefaultTurns);
  outcome.added.add(EventEffectType::focus, turns);
  outcome.log.append<LogMessage::eventFocus>(turns);
}

void addBlessing(EventOutcome& outcome, std::string_view benefit) {
  if (!contains(benefit, "加護")) {
    return;
  }
  outcome.added.add(EventEffectType::blessing, 1);
  outcome.log.append<LogMessage::eventBlessing>();
}

}  // namespace

GameState GameEngine::startEvent(const GameState& state) const {
  const auto& events = balance().events;
  const int index = m_rng->nextInt(static_cast<int>(events.size()));
  return state
      .copyWith({.view = ViewState::event,
                 .shopOffers = ShopOffers{},
                 .eventState = EventState{index, false}})
      .withLine<LogMessage::eventStart>(EventRef{index}, state.floor);
}

GameState GameEngine::takeEventChoice(const GameState& state, int index) const {
  const int eventIndex = state.eventState->eventIndex;
  const EventSpec& event = balance().events[static_cast<std::size_t>(eventIndex)];
  const EventChoice& choice = event.choices[static_cast<std::size_t>(index)];
  const EventChoiceRef chosen{eventChoiceNumber(eventIndex, index)};
  EventOutcome outcome{.gold = state.gold,
                       .inventory = state.inventory,
                       .player = state.player,
                       .log = state.log.appended<LogMessage::eventChoice>(chosen, chosen)
                                  .appended<LogMessage::eventBenefit>(chosen),
                       .added = {}};

  gainGold(outcome, choice.benefit);
  gainItem(outcome, choice.benefit);
  healHp(outcome, choice.benefit);
  payHp(outcome, choice.cost);
  payMaxHp(outcome, choice.cost);

  addCostEffects(outcome, choice.cost);
  addForesight(outcome, state, choice.benefit);
  addFocus(outcome, choice.benefit, choice.cost);
  addBlessing(outcome, choice.benefit);

  GameState next = state.copyWith({.gold = outcome.gold,
                                   .player = outcome.player,
                                   .inventory = outcome.inventory,
                                   .eventState = state.eventState->copyWith(),
                                   .log = outcome.log});
  if (!outcome.added.empty()) {
    next = foreseeIfDue(std::move(next).copyWith(
        {.battle = next.battle.copyWith({.effects = outcome.added.addedTo(next.battle.effects)})}));
  }
  if (!choice.cost.empty() && choice.cost != "-") {
    next = std::move(next).withLine<LogMessage::eventCost>(chosen);
  }
  return startBattle(next);
}

}  // namespace saikoro
