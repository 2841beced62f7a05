#include "app/game_notifier.hpp"

#include <fmt/format.h>

#include <utility>

#include "app/sound_effects.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"

namespace saikoro {

GameNotifier::GameNotifier(std::unique_ptr<GameEngine> engine, SoundEffects* sounds)
    : m_engine(std::move(engine)), m_sounds(sounds), m_state(initialState(m_engine->preset())) {}

GameNotifier::SubscriptionId GameNotifier::subscribe(Listener listener) {
  return m_listeners.add(std::move(listener));
}

void GameNotifier::unsubscribe(SubscriptionId id) {
  m_listeners.remove(id);
}

void GameNotifier::publish(GameState next) {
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
  m_listeners.notify(previous, current);
}

void GameNotifier::pushLog(std::string line) {
  publish(m_state.withLine(std::move(line)));
}

void GameNotifier::requestSound(std::string_view name) {
  if (m_sounds != nullptr) {
    m_sounds->playSfx(name);
  }
}

void GameNotifier::roll() {
  requestSound("roll");
  publish(m_engine->onRoll(m_state));
}

void GameNotifier::stop() {
  requestSound("stop");
  const int enemyHpBefore = m_state.enemy.hp;
  publish(m_engine->onStop(m_state));
  if (m_state.enemy.hp < enemyHpBefore) {
    requestSound("hit");
  }
}

void GameNotifier::acceptDeath() {
  if (!m_state.pendingDeath) {
    return;
  }
  publish(m_state.withLine("☠️ RUN失敗…")
              .copyWith({.view = ViewState::runEnd, .outcome = RunOutcome::lose}));
}

void GameNotifier::leaveShop() {
  publish(m_engine->leaveShop(m_state));
}

void GameNotifier::buy(int offerIndex) {
  publish(m_engine->buy(m_state, offerIndex));
}

void GameNotifier::rerollShop() {
  publish(m_engine->rerollShop(m_state));
}

void GameNotifier::nextFromReward() {
  publish(m_engine->advanceFromReward(m_state));
}

void GameNotifier::selectReward(int index) {
  publish(m_engine->selectReward(m_state, index));
}

void GameNotifier::pickEvent(int index) {
  publish(m_engine->chooseEvent(m_state, index));
}

void GameNotifier::bossShop() {
  publish(m_engine->startShop(m_state));
}

void GameNotifier::bossHeal() {
  publish(m_engine->bossPrepHeal(m_state));
}

void GameNotifier::setInitialSkills(const std::vector<SkillType>& skills) {
  if (skills.empty()) {
    return;
  }
  const SkillList list(skills);
  publish(m_state.copyWith({.equippedSkills = list, .ownedSkills = list}));
}

void GameNotifier::showEffectDescription(EventEffectType effect) {
  pushLog(fmt::format("ℹ️ {}", effectDescription(effect).value_or("説明なし")));
}

void GameNotifier::activateLittleExtra() {
  if (!m_state.equippedSkills.contains(SkillType::littleExtra)) {
    return;
  }
  if (m_state.skillCooldowns.valueOr(SkillType::littleExtra, 0) >= 1) {
    return;
  }
  const int cooldown = skillOf(SkillType::littleExtra).cooldown;
  publish(m_state
              .copyWith(
                  {.battle = m_state.battle.copyWith({.littleExtraActive = true}),
                   .skillCooldowns = m_state.skillCooldowns.set(SkillType::littleExtra, cooldown)})
              .withLine(fmt::format("✨ 少しの追加：発動（CD: {}戦闘）", cooldown)));
}

void GameNotifier::replaceStateForSetup(GameState state) {
  publish(std::move(state));
}

}  // namespace saikoro
