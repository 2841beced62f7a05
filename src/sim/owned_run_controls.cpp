#include "sim/owned_run_controls.hpp"

#include <utility>

#include "core/initial_state.hpp"

namespace saikoro::sim {

OwnedRunControls::OwnedRunControls(GameEngine engine)
    : m_engine(std::move(engine)),
      m_state(initialState(m_engine.preset(), m_engine.balance(), m_engine.challenge())) {}

bool OwnedRunControls::startWith(SkillType skill) {
  return perform(SetInitialSkills{{skill}});
}

bool OwnedRunControls::perform(const Action& action) {
  return m_engine.apply(m_state, action);
}

}  // namespace saikoro::sim
