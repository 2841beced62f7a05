#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/game_notifier.hpp"
#include "app/listener_list.hpp"
#include "core/rng.hpp"

namespace saikoro {

class SoundEffects;

// The application's shared entries, created in main and handed to every
// screen: the chosen preset index, the current run's controller (made
// lazily, discarded on invalidation or a preset change), the two starting
// skills on offer and the one chosen.
class StateContainer {
 public:
  using RngFactory = std::function<std::unique_ptr<Rng>()>;
  using Listener = std::function<void()>;
  using SubscriptionId = int;

  // `rngFactory` makes each run's random source (by default a DefaultRng
  // seeded from the system); `sounds` receives the controller's sound
  // requests (may be null).
  explicit StateContainer(RngFactory rngFactory = {}, SoundEffects* sounds = nullptr);

  // selectedPresetIndexProvider: initially 0. A change discards the run.
  int selectedPresetIndex() const { return m_presetIndex; }
  void setSelectedPresetIndex(int index);

  // gameProvider: the run's controller, created on first read for the
  // preset index clamped to 0..4.
  GameNotifier& game();
  bool hasGame() const { return m_game != nullptr; }
  void invalidateGame();

  // randomSkillsProvider: two different skills drawn with the container's
  // own generator (never the run's), kept until invalidated.
  const std::vector<SkillType>& randomSkills();
  void invalidateRandomSkills();

  // selectedSkillProvider: the starting skill chosen on the skill screen.
  std::optional<SkillType> selectedSkill() const { return m_selectedSkill; }
  void setSelectedSkill(std::optional<SkillType> skill);

  // Told after any entry changes: a discarded run, a new preset index, a
  // discarded offer, a new choice. Reads never tell: a run or an offer made
  // on first read is not announced. Run states are watched on the
  // controller itself.
  SubscriptionId subscribe(Listener listener);
  void unsubscribe(SubscriptionId id);

 private:
  void notify();

  RngFactory m_rngFactory;
  SoundEffects* m_sounds;
  int m_presetIndex = 0;
  std::unique_ptr<GameNotifier> m_game;
  std::optional<std::vector<SkillType>> m_randomSkills;
  std::optional<SkillType> m_selectedSkill;
  std::mt19937 m_skillGenerator;
  ListenerList<> m_listeners;
};

}  // namespace saikoro
