#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/listener_list.hpp"
#include "core/action.hpp"
#include "core/engine.hpp"
#include "core/models.hpp"

namespace saikoro {

class AudioSink;

// The one holder of a run. It owns the run's engine and the current state,
// turns each player action into its rule, publishes the result and tells
// every subscriber (previous state, new state, the action that caused it).
// Nothing here uses Qt.
class GameNotifier {
 public:
  // `cause` is absent for a state set up by a tool or a test.
  using Listener = std::function<void(const GameState& previous, const GameState& next,
                                      const std::optional<Action>& cause)>;
  using SubscriptionId = int;

  // The engine's preset gives the run's first state; creating it draws
  // nothing.

  // `audio` hears what each published state causes (effectsOf); it may be
  // null (nothing is heard) and must outlive the notifier otherwise.
  GameNotifier(std::unique_ptr<GameEngine> engine, AudioSink* audio);

  const GameState& state() const { return m_state; }
  const GameEngine& engine() const { return *m_engine; }
  // Every action this run has carried out, oldest first: replayed through
  // the rules with the same random source, they give back the run. A refusal
  // that logs its line counts; a silent one left the run as it was and does
  // not.
  const std::vector<Action>& history() const { return m_history; }

  // Where what the states cause is heard from now on (null: nowhere).
  void setAudio(AudioSink* audio) { m_audio = audio; }

  SubscriptionId subscribe(Listener listener);
  void unsubscribe(SubscriptionId id);

  // The one entry for player actions. Publishes the next state and plays
  // what it causes, publishes the refusal's line (heard as nothing), or does
  // nothing when the rules refuse silently. True when the rules took the
  // action, false when they refused it.
  bool dispatch(const Action& action);

  // Publishes `state` without running a rule, with its music and verdict
  // sound. Only for tools and tests that set up a situation (the scenario
  // scripts' setup commands).
  void replaceStateForSetup(GameState state);

 private:
  void publish(GameState&& next, const std::optional<Action>& cause);
  // Publishes `next` and plays its effects around it.
  void publishHeard(GameState&& next, const std::optional<Action>& cause);

  std::unique_ptr<GameEngine> m_engine;
  AudioSink* m_audio;
  GameState m_state;
  std::vector<Action> m_history;
  ListenerList<const GameState&, const GameState&, const std::optional<Action>&> m_listeners;
};

}  // namespace saikoro
