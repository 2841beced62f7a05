#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game_notifier.hpp"
#include "core/models.hpp"

namespace saikoro::explore {

// The controller's actions, as a scenario script names them.
enum class Verb {
  setInitialSkills,
  roll,
  stop,
  acceptDeath,
  leaveShop,
  buy,
  rerollShop,
  nextFromReward,
  selectReward,
  pickEvent,
  bossShop,
  bossHeal,
  showEffectDescription,
  activateLittleExtra,
  useItem,
};

// One controller action with its argument: a position for buy, selectReward
// and pickEvent; the enumeration value for useItem and
// showEffectDescription; for setInitialSkills a skill, or none for the
// empty list.
struct Move {
  Verb verb = Verb::roll;
  int argument = 0;
  bool noArgument = false;  // setInitialSkills with an empty list

  // What a refusal leaves: the state unchanged, or with this one line added.
  // Absent for a move the view offers.
  bool refusal = false;
  std::optional<std::string> refusalLine{};
};

// Moves that differ only in their argument, and how often the group is
// picked relative to the others.
struct MoveGroup {
  int weight = 1;
  std::vector<Move> variants;
};

// The moves the screens offer in this state: empty once the run has ended.
std::vector<MoveGroup> offeredMoves(const GameState& state);

// Moves the rules refuse in this state: actions outside their view,
// positions outside a list, too little gold, a second item in a turn, and
// the controller's own refusals. Never empty.
std::vector<MoveGroup> refusedMoves(const GameState& state);

// The variant of `groups` that `pick` selects: the group by weight, then the
// variant. `groups` must not be empty.
const Move& pickMove(const std::vector<MoveGroup>& groups, unsigned long long pick);

// Calls the controller's action.
void perform(GameNotifier& game, const Move& move);

// The move as a line of a scenario script: "buy 2", "useItem healPack".
std::string scriptLine(const Move& move);

}  // namespace saikoro::explore
