/*
 * Passes a simulated player's choices to the game notifier as dispatched actions.
 */
#include "sim/controls.hpp"

namespace saikoro::sim {

void NotifierControls::startWith(SkillType skill) {
  m_game.dispatch(SetInitialSkills{{skill}});
}

void NotifierControls::perform(const Action& action) {
  m_game.dispatch(action);
}

}  // namespace saikoro::sim
