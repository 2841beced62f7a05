#include "core/hints.hpp"

#include <algorithm>
#include <variant>

#include "core/offers.hpp"
#include "core/run_tally.hpp"

namespace saikoro {

namespace {

bool holdsAnItem(const Inventory& inventory) {
  return std::any_of(inventory.begin(), inventory.end(),
                     [](const auto& entry) { return entry.second > 0; });
}

bool justBusted(const GameState& previous, const GameState& next,
                const std::optional<Action>& cause, const Balance& balance) {
  return cause && std::holds_alternative<Roll>(*cause) && !refusalOf(previous, *cause) &&
         busted(stepStart(previous, *cause, balance), next.battle);
}

}  // namespace

std::vector<Hint> hintsFor(const GameState& previous, const GameState& next,
                           const std::optional<Action>& cause, const Balance& balance) {
  std::vector<Hint> hints;
  const auto add = [&hints](bool comes, Hint hint) {
    if (comes) {
      hints.push_back(hint);
    }
  };
  const bool inBattle = next.view == ViewState::battle && !next.outcome;
  add(inBattle && next.pendingDeath, Hint::pendingDeath);
  add(inBattle && justBusted(previous, next, cause, balance), Hint::bust);
  add(inBattle && next.enemy.isBoss, Hint::boss);
  add(inBattle && holdsAnItem(next.inventory), Hint::item);
  add(inBattle, Hint::battle);
  add(next.view == ViewState::shop, Hint::shop);
  add(next.view == ViewState::event, Hint::event);
  return hints;
}

}  // namespace saikoro
