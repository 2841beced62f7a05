#pragma once

#include <string>
#include <vector>

#include "core/models.hpp"

namespace saikoro::sim {

// One player action of a run: a controller action with its argument, as a
// value a policy can return and a test can inspect.
struct Action {
  enum class Kind {
    roll,
    stop,
    acceptDeath,
    useItem,
    activateLittleExtra,
    selectReward,
    nextFromReward,
    buy,
    rerollShop,
    leaveShop,
    pickEvent,
    bossHeal,
    bossShop,
  };

  Kind kind = Kind::roll;
  int index = 0;                          // selectReward, buy, pickEvent
  ItemType item = ItemType::rerollToken;  // useItem

  static Action of(Kind kind) { return Action{kind}; }
  static Action at(Kind kind, int index) { return Action{kind, index}; }
  static Action use(ItemType item) { return Action{Kind::useItem, 0, item}; }

  bool operator==(const Action&) const = default;
};

// "roll", "buy(2)", "useItem(doubler)": for messages.
std::string toString(const Action& action);

// The actions the run screen offers in `state`, as its views enable them: in
// battle ROLL, STOP with a bank of at least 1, every usable item and the
// little extra when it is ready, or while a death is pending the give-up
// button and the reroll token; a button per reward choice (or "next" when
// none is pending), per affordable shop offer and per event choice, with the
// shop's reroll (always enabled) and leave buttons. Nothing after the run's
// end.
std::vector<Action> offeredActions(const GameState& state);

}  // namespace saikoro::sim
