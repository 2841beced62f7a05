#include "sim/owned_run_controls.hpp"

#include <utility>

#include "core/initial_state.hpp"

namespace saikoro::sim {
namespace {

// Turns into the state `make` returns: given to emplace, that state is made
// in the optional's place instead of being moved there.
template <class Make>
struct MadeBy {
  const Make& make;
  operator GameState() const { return make(); }
};

template <class Make>
MadeBy(const Make&) -> MadeBy<Make>;

}  // namespace

OwnedRunControls::OwnedRunControls(GameEngine engine)
    : m_engine(std::move(engine)),
      m_states{initialState(m_engine.preset(), m_engine.balance(), m_engine.challenge()),
               std::nullopt} {}

bool OwnedRunControls::startWith(SkillType skill) {
  return perform(SetInitialSkills{{skill}});
}

// Should a rule throw (only a test's scripted draws do), the slot is left
// empty and the current state stays as it was.
bool OwnedRunControls::perform(const Action& action) {
  bool taken = false;
  const std::size_t next = 1 - m_current;
  const GameState& now = state();
  m_states[next].emplace(MadeBy{[&] { return m_engine.perform(now, action, taken); }});
  m_current = next;
  return taken;
}

}  // namespace saikoro::sim
