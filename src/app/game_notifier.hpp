#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/listener_list.hpp"
#include "core/engine.hpp"
#include "core/models.hpp"

namespace saikoro {

class SoundEffects;

// The one holder of a run. It owns the run's engine and the current state,
// turns each player action into one rule operation, publishes the result and
// tells every subscriber (previous state, new state). Item use is applied
// here, not by the engine. Nothing here uses Qt.
class GameNotifier {
 public:
  using Listener = std::function<void(const GameState& previous, const GameState& next)>;
  using SubscriptionId = int;

  // The engine's preset gives the run's first state; creating it draws
  // nothing.

  // `sounds` may be null (no sound); it must outlive the notifier otherwise.
  GameNotifier(std::unique_ptr<GameEngine> engine, SoundEffects* sounds);

  const GameState& state() const { return m_state; }
  const GameEngine& engine() const { return *m_engine; }

  SubscriptionId subscribe(Listener listener);
  void unsubscribe(SubscriptionId id);

  // Player actions. Each publishes the next state (item use: two), or
  // nothing when the action does not apply.
  void roll();
  void stop();
  void acceptDeath();
  void leaveShop();
  void buy(int offerIndex);
  void rerollShop();
  void nextFromReward();
  void selectReward(int index);
  void pickEvent(int index);
  void bossShop();
  void bossHeal();
  void setInitialSkills(const std::vector<SkillType>& skills);
  void showEffectDescription(EventEffectType effect);
  void activateLittleExtra();
  void useItem(ItemType item);

  // Publishes `state` without running a rule. Only for tools and tests that
  // set up a situation (the scenario scripts' setup commands).
  void replaceStateForSetup(GameState state);

 private:
  void publish(GameState next);
  void pushLog(std::string line);
  void useRerollToken();
  void useSafetyNet();
  void useDoubler();
  void useLimitBreak();
  void useAllInSwitch();
  void useHealPack();
  void useArmorPlating();
  void requestSound(std::string_view name);

  std::unique_ptr<GameEngine> m_engine;
  SoundEffects* m_sounds;
  GameState m_state;
  ListenerList<const GameState&, const GameState&> m_listeners;
};

}  // namespace saikoro
