#pragma once

#include <optional>
#include <string>
#include <vector>

#include "action.hpp"
#include "models.hpp"
#include "text_language.hpp"

// What the player may do now: the one model that the screens enable their
// controls from, the simulator's policies choose from and the property tests
// draw their moves from.
namespace saikoro {

// Why the screens do not offer `action` in `state`, in the player's words,
// or absent when they offer it: the control a player can press on that
// screen. It is the reason the rules refuse the action for (refusalOf),
// but for two: the skill selection's start (SetInitialSkills) is no control
// of the run screen and is never offered here, and the shop's reroll is
// offered even without the gold for it.
// The reason is said in `language`.
std::optional<std::string> withheldReason(const GameState& state, const Action& action,
                                          const TextLanguage& language = sourceLanguage());

inline bool isOffered(const GameState& state, const Action& action) {
  return !withheldReason(state, action);
}

// Every action the screens offer in `state`, in a fixed order (items and
// effects in their enumeration's order, positions ascending); empty once the
// run has ended.
std::vector<Action> offeredActions(const GameState& state);

// A refusal of the rules: the state stays as it is, but for the one line
// that some refusals log.
struct Refusal {
  std::string reason;  // in the player's words, as the screens give it
  std::optional<LogEntry> line;
  // The screens offer the action all the same: the shop's reroll without
  // the gold for it, whose button is always there, shown disabled with its
  // line beside it.
  bool offered = false;
};

// Why the rules refuse `action` in `state`, or absent when they take it:
// whatever the screens withhold for a reason of the game, with that reason.
std::optional<Refusal> refusalOf(const GameState& state, const Action& action,
                                 const TextLanguage& language = sourceLanguage());

// `state` after the refusal: unchanged, or with the refusal's line.
GameState refused(const GameState& state, const Refusal& refusal);

}  // namespace saikoro
