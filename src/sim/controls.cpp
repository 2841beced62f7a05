#include "sim/controls.hpp"

namespace saikoro::sim {

bool NotifierControls::startWith(SkillType skill) {
  return m_game.dispatch(SetInitialSkills{{skill}});
}

bool NotifierControls::perform(const Action& action) {
  return m_game.dispatch(action);
}

}  // namespace saikoro::sim
