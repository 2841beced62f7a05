#include "app/game_notifier.hpp"

#include <utility>

#include "app/action_effects.hpp"
#include "app/audio_sink.hpp"
#include "core/initial_state.hpp"
#include "core/offers.hpp"

namespace saikoro {
namespace {

// Room for the history of most runs, made once: a run takes about 80
// actions.
constexpr std::size_t kUsualActionsPerRun = 128;

}  // namespace

GameNotifier::GameNotifier(std::unique_ptr<GameEngine> engine, AudioSink* audio)
    : m_engine(std::move(engine)),
      m_audio(audio),
      m_state(initialState(m_engine->preset(), m_engine->balance(), m_engine->challenge())) {
  m_history.reserve(kUsualActionsPerRun);
}

GameNotifier::SubscriptionId GameNotifier::subscribe(Listener listener) {
  return m_listeners.add(std::move(listener));
}

void GameNotifier::unsubscribe(SubscriptionId id) {
  m_listeners.remove(id);
}

void GameNotifier::publish(GameState&& next, const std::optional<Action>& cause) {
  // With nobody watching (a simulated run) the copies below would be made
  // for no one.
  if (m_listeners.empty()) {
    m_state = std::move(next);
    return;
  }
  // Copies (cheap: the lists are shared) so a listener that acts again
  // cannot change what the others are told.
  const GameState previous = std::exchange(m_state, std::move(next));
  const GameState current = m_state;
  const std::optional<Action> told = cause;
  m_listeners.notify(previous, current, told);
}

// The action is heard as it is taken; the music and the result once the
// state they follow is shown.
void GameNotifier::publishHeard(GameState&& next, const std::optional<Action>& cause) {
  if (m_audio == nullptr) {
    publish(std::move(next), cause);
    return;
  }
  const ActionEffects effects = effectsOf(m_state, next, cause);
  if (effects.actionSound) {
    m_audio->playSfx(*effects.actionSound);
  }
  publish(std::move(next), cause);
  m_audio->syncBgmForView(effects.music);
  if (effects.resultSound) {
    m_audio->playSfx(*effects.resultSound);
  }
}

bool GameNotifier::dispatch(const Action& action) {
  if (const auto refusal = refusalOf(m_state, action)) {
    if (refusal->line) {
      m_history.push_back(action);
      publish(refused(m_state, *refusal), action);
    }
    return false;
  }
  m_history.push_back(action);
  publishHeard(m_engine->carryOut(m_state, action), action);
  return true;
}

void GameNotifier::replaceStateForSetup(GameState state) {
  publishHeard(std::move(state), std::nullopt);
}

}  // namespace saikoro
