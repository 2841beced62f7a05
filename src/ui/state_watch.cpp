#include "ui/state_watch.hpp"

#include <utility>

namespace saikoro {

ContainerWatch::ContainerWatch(StateContainer& container, std::function<void()> onChange)
    : m_container(container), m_id(container.subscribe(std::move(onChange))) {}

ContainerWatch::~ContainerWatch() {
  m_container.unsubscribe(m_id);
}

RunWatch::RunWatch(StateContainer& container, GameNotifier::Listener onPublish)
    : m_container(container),
      m_game(&container.game()),
      m_id(m_game->subscribe(std::move(onPublish))),
      m_discardWatch(container, [this] { forgetDiscardedRun(); }) {}

RunWatch::~RunWatch() {
  if (m_game != nullptr) {
    m_game->unsubscribe(m_id);
  }
}

void RunWatch::dispatch(const Action& action) const {
  if (m_game != nullptr) {
    m_game->dispatch(action);
  }
}

// The container tells of every discarded or new run; reading game() here
// creates nothing, since hasGame() is checked first.
void RunWatch::forgetDiscardedRun() {
  if (m_game != nullptr && (!m_container.hasGame() || &m_container.game() != m_game)) {
    m_game = nullptr;
  }
}

}  // namespace saikoro
