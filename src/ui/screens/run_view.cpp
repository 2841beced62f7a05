/*
 * Routes a view's actions and its preset lookup through the RunWatch it was given.
 */
#include "ui/screens/run_view.hpp"

#include "core/game_data.hpp"
#include "ui/state_watch.hpp"

namespace saikoro {

void RunView::dispatch(const Action& action) const {
  m_run.dispatch(action);
}

const DicePreset& RunView::preset() const {
  if (const GameNotifier* game = m_run.game()) {
    return game->engine().preset();
  }
  // front() needs dicePresets to hold at least one entry.
  return dicePresets.front();
}

}  // namespace saikoro
