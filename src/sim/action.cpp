/*
 * Lists the actions a state allows and names an action for messages. offeredActions picks by the
 * state's view and fills one list, with helpers for the battle screen and for rows of numbered
 * buttons. It only reads the state, and the order in which actions are added is the order the
 * caller sees.
 */
#include "sim/action.hpp"

#include <fmt/format.h>

#include <tuple>

#include "core/enums.hpp"
#include "core/game_data.hpp"

namespace saikoro::sim {
namespace {

using Kind = Action::Kind;

// The switch has no default, so a compiler can warn when a new kind lacks a name; "?" is left for
// values outside the enumeration.
std::string_view kindName(Kind kind) {
  switch (kind) {
    case Kind::roll:
      return "roll";
    case Kind::stop:
      return "stop";
    case Kind::acceptDeath:
      return "acceptDeath";
    case Kind::useItem:
      return "useItem";
    case Kind::activateLittleExtra:
      return "activateLittleExtra";
    case Kind::selectReward:
      return "selectReward";
    case Kind::nextFromReward:
      return "nextFromReward";
    case Kind::buy:
      return "buy";
    case Kind::rerollShop:
      return "rerollShop";
    case Kind::leaveShop:
      return "leaveShop";
    case Kind::pickEvent:
      return "pickEvent";
    case Kind::bossHeal:
      return "bossHeal";
    case Kind::bossShop:
      return "bossShop";
  }
  return "?";
}

// The skill must be equipped, and a skill without a cooldown entry counts as 0 battles to wait,
// which is ready.
bool littleExtraReady(const GameState& s) {
  return s.equippedSkills.contains(SkillType::littleExtra) &&
         s.skillCooldowns.valueOr(SkillType::littleExtra, 0) <= 0;
}

// The item screen's use button: only the reroll token while a death is
// pending, otherwise any held item once per turn.
bool itemUsable(const GameState& s, ItemType item) {
  const int count = s.inventory.valueOr(item, 0);
  if (s.pendingDeath) {
    return item == ItemType::rerollToken && count > 0;
  }
  return count >= 1 && !s.usedItemThisTurn;
}

void addBattleActions(const GameState& s, std::vector<Action>& actions) {
  if (s.pendingDeath) {
    actions.push_back(Action::of(Kind::acceptDeath));
  } else {
    actions.push_back(Action::of(Kind::roll));
    // An empty bank offers no STOP, so the first choice of a turn without banked damage is to
    // roll.
    if (s.battle.accumulatedDamage >= 1) {
      actions.push_back(Action::of(Kind::stop));
    }
  }
  for (ItemType item : allValues<ItemType>()) {
    if (itemUsable(s, item)) {
      actions.push_back(Action::use(item));
    }
  }
  if (littleExtraReady(s)) {
    actions.push_back(Action::of(Kind::activateLittleExtra));
  }
}

// Adds one action per position, from 0 to count - 1; a count of 0 adds nothing.
void addIndexed(Kind kind, std::size_t count, std::vector<Action>& actions) {
  for (std::size_t i = 0; i < count; ++i) {
    actions.push_back(Action::at(kind, static_cast<int>(i)));
  }
}

}  // namespace

// Only the kinds that carry an argument print it; for the others, index and item hold defaults
// that mean nothing.
std::string toString(const Action& action) {
  switch (action.kind) {
    case Kind::useItem:
      return fmt::format("useItem({})", saikoro::toString(action.item));
    case Kind::selectReward:
    case Kind::buy:
    case Kind::pickEvent:
      return fmt::format("{}({})", kindName(action.kind), action.index);
    default:
      return std::string(kindName(action.kind));
  }
}

std::vector<Action> offeredActions(const GameState& s) {
  std::vector<Action> actions;
  switch (s.view) {
    case ViewState::battle:
      addBattleActions(s, actions);
      break;
    case ViewState::reward:
      if (s.pendingRewardChoices) {
        addIndexed(Kind::selectReward, s.pendingRewardChoices->size(), actions);
      } else {
        actions.push_back(Action::of(Kind::nextFromReward));
      }
      break;
    case ViewState::shop:
      // The index is the offer's place in the whole shop, not among the affordable ones: with 50
      // gold and prices 30, 80 and 20, this gives buy(0) and buy(2).
      for (std::size_t i = 0; i < s.shopOffers.size(); ++i) {
        if (s.gold >= s.shopOffers[i].price) {
          actions.push_back(Action::at(Kind::buy, static_cast<int>(i)));
        }
      }
      actions.push_back(Action::of(Kind::rerollShop));
      actions.push_back(Action::of(Kind::leaveShop));
      break;
    case ViewState::event:
      // The number of choices is taken from the type of the choices array, so it is fixed at
      // compile time and follows that array's size.
      addIndexed(Kind::pickEvent, std::tuple_size_v<decltype(EventSpec::choices)>, actions);
      break;
    case ViewState::bossPrep:
      actions.push_back(Action::of(Kind::bossHeal));
      actions.push_back(Action::of(Kind::bossShop));
      break;
    case ViewState::runEnd:
      break;
  }
  return actions;
}

}  // namespace saikoro::sim
