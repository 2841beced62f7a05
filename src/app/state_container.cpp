#include "app/state_container.hpp"

#include <algorithm>
#include <utility>

#include "core/game_data.hpp"

namespace saikoro {
namespace {

std::unique_ptr<Rng> systemSeededRng() {
  return std::make_unique<DefaultRng>();
}

}  // namespace

StateContainer::StateContainer(RngFactory rngFactory, SoundEffects* sounds)
    : m_rngFactory(rngFactory ? std::move(rngFactory) : RngFactory(systemSeededRng)),
      m_sounds(sounds),
      m_skillGenerator(std::random_device{}()) {}

void StateContainer::setSelectedPresetIndex(int index) {
  if (index == m_presetIndex) {
    return;
  }
  m_presetIndex = index;
  m_game.reset();
  notify();
}

GameNotifier& StateContainer::game() {
  if (!m_game) {
    const int last = static_cast<int>(dicePresets.size()) - 1;
    const DicePreset& preset =
        dicePresets[static_cast<std::size_t>(std::clamp(m_presetIndex, 0, last))];
    m_game = std::make_unique<GameNotifier>(std::make_unique<GameEngine>(m_rngFactory(), preset),
                                            m_sounds);
  }
  return *m_game;
}

void StateContainer::invalidateGame() {
  if (!m_game) {
    return;
  }
  m_game.reset();
  notify();
}

const std::vector<SkillType>& StateContainer::randomSkills() {
  if (!m_randomSkills) {
    std::vector<SkillType> offer;
    for (const Skill& skill : skills) {
      offer.push_back(skill.type);
    }
    std::shuffle(offer.begin(), offer.end(), m_skillGenerator);
    offer.resize(2);
    m_randomSkills = std::move(offer);
  }
  return *m_randomSkills;
}

void StateContainer::invalidateRandomSkills() {
  if (!m_randomSkills) {
    return;
  }
  m_randomSkills.reset();
  notify();
}

void StateContainer::setSelectedSkill(std::optional<SkillType> skill) {
  if (skill == m_selectedSkill) {
    return;
  }
  m_selectedSkill = skill;
  notify();
}

StateContainer::SubscriptionId StateContainer::subscribe(Listener listener) {
  return m_listeners.add(std::move(listener));
}

void StateContainer::unsubscribe(SubscriptionId id) {
  m_listeners.remove(id);
}

void StateContainer::notify() {
  m_listeners.notify();
}

}  // namespace saikoro
