#include "ui/screens/run_view.hpp"

#include "ui/state_watch.hpp"

namespace saikoro {

void RunView::dispatch(const Action& action) const {
  m_run.dispatch(action);
}

}  // namespace saikoro
