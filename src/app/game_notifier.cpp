#include "app/game_notifier.hpp"

#include <utility>

#include "app/sound_effects.hpp"
#include "core/initial_state.hpp"
#include "core/items.hpp"
#include "core/offers.hpp"

namespace saikoro {
namespace {

// Room for the history of most runs, made once: a run takes about 80
// actions.
constexpr std::size_t kUsualActionsPerRun = 128;

}  // namespace

GameNotifier::GameNotifier(std::unique_ptr<GameEngine> engine, SoundEffects* sounds,
                           RunLog::Text logText)
    : m_engine(std::move(engine)),
      m_sounds(sounds),
      m_state(initialState(m_engine->preset(), logText)) {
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

void GameNotifier::requestSound(std::string_view name) {
  if (m_sounds != nullptr) {
    m_sounds->playSfx(name);
  }
}

void GameNotifier::dispatch(const Action& action) {
  const bool roll = std::holds_alternative<Roll>(action);
  const bool stop = std::holds_alternative<Stop>(action);
  if (roll) {
    requestSound("roll");
  } else if (stop) {
    requestSound("stop");
  }
  if (const auto refusal = refusalOf(m_state, action)) {
    if (refusal->line) {
      m_history.push_back(action);
      publish(refused(m_state, *refusal), action);
    }
    return;
  }
  m_history.push_back(action);
  // An item is shown spent before it acts.
  if (const auto* use = std::get_if<UseItem>(&action)) {
    publish(spendItem(m_state, use->item), action);
    publish(applyItem(m_state, use->item), action);
    return;
  }
  GameState next = m_engine->carryOut(m_state, action);
  // A STOP that lands is heard as a hit, unless it ends the run: then the
  // run's own verdict, played by the screens as they show it, is the last
  // sound.
  const bool hit = stop && next.enemy.hp < m_state.enemy.hp && !next.outcome;
  publish(std::move(next), action);
  if (hit) {
    requestSound("hit");
  }
}

void GameNotifier::replaceStateForSetup(GameState state) {
  publish(std::move(state), std::nullopt);
}

}  // namespace saikoro
