#include "app/state_container.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

#include "app/record_replay.hpp"
#include "core/challenge.hpp"
#include "core/game_data.hpp"

namespace saikoro {
namespace {

std::uint64_t systemSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

std::int64_t systemTime() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

StateContainer::StateContainer(RngFactory rngFactory, AudioSink* audio, Clock clock)
    : m_rngFactory(std::move(rngFactory)),
      m_audio(audio),
      m_clock(clock ? std::move(clock) : Clock(systemTime)),
      m_seeds(systemSeed()) {}

void StateContainer::setSelectedPresetIndex(int index) {
  if (index == m_presetIndex) {
    return;
  }
  // Stored as given; game() clamps it on reading, so with five presets an index of 7 plays preset
  // 4. The old run is still reported under its own preset, which m_gamePreset holds.
  m_presetIndex = index;
  discardGame();
  notify();
}

std::optional<std::string> StateContainer::setSelectedChallengeLevel(int level, int highestOpen,
                                                                     const TextLanguage& language) {
  if (std::optional<std::string> refusal = lockedLevelRefusal(level, highestOpen, language)) {
    return refusal;
  }
  if (level != m_level) {
    m_level = level;
    discardGame();
    notify();
  }
  return std::nullopt;
}

GameNotifier& StateContainer::game() {
  if (!m_run) {
    const int last = static_cast<int>(dicePresets.size()) - 1;
    const int preset = std::clamp(m_presetIndex, 0, last);
    const std::uint64_t seed = m_seeds.takeForRun();
    install(makeGame(preset, seed, m_level), {.preset = preset, .level = m_level, .seed = seed}, {},
            std::nullopt);
  }
  return m_run->game();
}

void StateContainer::setSeedForNextRun(std::uint64_t seed) {
  m_seeds.chooseForNextRun(seed);
  notify();
}

std::unique_ptr<GameNotifier> StateContainer::makeGame(int preset, std::uint64_t seed,
                                                       int level) const {
  std::unique_ptr<Rng> rng = m_rngFactory ? m_rngFactory() : std::make_unique<DefaultRng>(seed);
  return std::make_unique<GameNotifier>(
      std::make_unique<GameEngine>(std::move(rng), dicePresets[static_cast<std::size_t>(preset)],
                                   level),
      m_audio);
}

RunMaker StateContainer::runMaker() const {
  return
      [this](int preset, std::uint64_t seed, int level) { return makeGame(preset, seed, level); };
}

void StateContainer::install(std::unique_ptr<GameNotifier> game, CurrentRun::Origin origin,
                             RunCounts counts, std::optional<std::int64_t> started) {
  if (hasRunInProgress()) {
    tellRunEnd(RunEnd::abandoned);
  }
  m_run = std::make_unique<CurrentRun>(std::move(game), origin, std::move(counts), started);
  m_run->game().subscribe(
      [this](const GameState& previous, const GameState& next, const std::optional<Action>& cause) {
        if (!cause) {
          return;
        }
        if (const std::optional<RunEnd> end = m_run->step(previous, next, *cause, m_clock())) {
          tellRunEnd(*end);
        }
        m_recordListeners.notify();
      });
}

void StateContainer::tellRunEnd(RunEnd end) {
  m_runEndListeners.notify(m_run->past(end, m_clock()));
}

void StateContainer::discardGame() {
  if (m_run) {
    if (hasRunInProgress()) {
      tellRunEnd(RunEnd::abandoned);
    }
    m_run.reset();
    m_recordListeners.notify();
  }
}

void StateContainer::invalidateGame() {
  if (!m_run) {
    return;
  }
  discardGame();
  notify();
}

bool StateContainer::hasRunInProgress() const {
  return m_run && m_run->inProgress();
}

std::optional<RunRecord> StateContainer::record() const {
  if (!m_run) {
    return std::nullopt;
  }
  return m_run->record(m_clock());
}

GameState StateContainer::verify(const RunRecord& record) const {
  return replayRecord(record, runMaker()).game->state();
}

void StateContainer::resume(const RunRecord& record, EndedRun ended) {
  ReplayedRun run = replayRecord(record, runMaker());
  if (ended == EndedRun::refuse && run.game->state().view == ViewState::runEnd) {
    throw EndedRunRecord(fmt::format("the run ended at action {}: there is nothing to continue",
                                     record.actions.size()));
  }
  run.game->setAudio(m_audio);
  m_presetIndex = record.preset;
  m_level = record.challengeLevel;
  install(std::move(run.game),
          {.preset = record.preset, .level = record.challengeLevel, .seed = record.seed},
          std::move(run.counts), record.started.value_or(m_clock()));
  m_recordListeners.notify();
  notify();
}

const std::vector<SkillType>& StateContainer::randomSkills() {
  return m_seeds.offer();
}

void StateContainer::invalidateRandomSkills() {
  if (m_seeds.forgetOffer()) {
    notify();
  }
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

StateContainer::SubscriptionId StateContainer::subscribeToRecord(Listener listener) {
  return m_recordListeners.add(std::move(listener));
}

void StateContainer::unsubscribeFromRecord(SubscriptionId id) {
  m_recordListeners.remove(id);
}

StateContainer::SubscriptionId StateContainer::subscribeToRunEnds(RunEndListener listener) {
  return m_runEndListeners.add(std::move(listener));
}

void StateContainer::unsubscribeFromRunEnds(SubscriptionId id) {
  m_runEndListeners.remove(id);
}

void StateContainer::notify() {
  m_listeners.notify();
}

}  // namespace saikoro
