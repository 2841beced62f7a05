#pragma once

#include <functional>

#include "app/game_notifier.hpp"
#include "app/state_container.hpp"

namespace saikoro {

// Calls `onChange` after every change of the container's entries, for as
// long as the watch lives.
class ContainerWatch {
 public:
  ContainerWatch(StateContainer& container, std::function<void()> onChange);
  ~ContainerWatch();
  ContainerWatch(const ContainerWatch&) = delete;
  ContainerWatch& operator=(const ContainerWatch&) = delete;

 private:
  StateContainer& m_container;
  StateContainer::SubscriptionId m_id;
};

// Follows the run the container holds when the watch is made (creating it if
// there is none): calls `onPublish(previous, next, cause)` for every state that run
// publishes. Once the container discards that run the watch falls silent, so
// a screen that outlives its run never touches the discarded controller.
class RunWatch {
 public:
  RunWatch(StateContainer& container, GameNotifier::Listener onPublish);
  ~RunWatch();
  RunWatch(const RunWatch&) = delete;
  RunWatch& operator=(const RunWatch&) = delete;

  // The followed run, or null once it has been discarded.
  GameNotifier* game() const { return m_game; }

  // The one way the screens act on a run: the action goes to the followed
  // run, or nowhere once that run has been discarded.
  void dispatch(const Action& action) const;

 private:
  void forgetDiscardedRun();

  StateContainer& m_container;
  GameNotifier* m_game;
  GameNotifier::SubscriptionId m_id;
  ContainerWatch m_discardWatch;
};

}  // namespace saikoro
