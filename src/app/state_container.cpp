#include "app/state_container.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "app/record/seeds.hpp"
#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "core/offers.hpp"
#include "core/skill_candidates.hpp"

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

// Carries out an entry of a record being resumed (`entry`: "the starting
// skills", or "action N" numbered as in the record's actions), unless the
// rules refuse it: a run this game played holds only what its screens
// offered, and they offer nothing the rules refuse but the shop's reroll
// without the gold for it.
void replay(GameNotifier& game, const Action& action, const std::string& entry) {
  const GameState& state = game.state();
  if (const auto refusal = refusalOf(state, action); refusal && !refusal->offered) {
    if (state.view == ViewState::runEnd) {
      throw RunRecordError(
          fmt::format("{} ({}) comes after the run's end", entry, toString(action)));
    }
    throw RunRecordError(fmt::format("{} ({}) is refused by the rules: {}", entry, toString(action),
                                     refusal->reason));
  }
  game.dispatch(action);
}

// The skills a record says were offered are the seed's, and the run
// started with skills among them.
void checkOffer(const RunRecord& record) {
  if (!record.offered) {
    return;
  }
  const std::array<SkillType, 2> offer = startingSkillOffer(record.seed);
  if (*record.offered != SkillList{offer[0], offer[1]}) {
    throw RunRecordError(fmt::format("the skills offered are not those of seed {} ({} and {})",
                                     record.seed, toString(offer[0]), toString(offer[1])));
  }
  for (const SkillType skill : record.skills) {
    if (std::find(offer.begin(), offer.end(), skill) == offer.end()) {
      throw RunRecordError(
          fmt::format("the starting skill {} was not among those offered", toString(skill)));
    }
  }
}

}  // namespace

StateContainer::StateContainer(RngFactory rngFactory, AudioSink* audio, Clock clock)
    : m_rngFactory(std::move(rngFactory)),
      m_audio(audio),
      m_clock(clock ? std::move(clock) : Clock(systemTime)),
      m_seedGenerator(systemSeed()) {}

void StateContainer::setSelectedPresetIndex(int index) {
  if (index == m_presetIndex) {
    return;
  }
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
  if (!m_game) {
    const int last = static_cast<int>(dicePresets.size()) - 1;
    const int preset = std::clamp(m_presetIndex, 0, last);
    const std::uint64_t seed = m_offerSeed ? *m_offerSeed : freshSeed();
    m_nextSeed.reset();
    install(makeGame(preset, seed, m_level), preset, seed, m_level, {}, {}, std::nullopt);
  }
  return *m_game;
}

void StateContainer::setSeedForNextRun(std::uint64_t seed) {
  if (seed > kMaxSeed) {
    throw std::invalid_argument(fmt::format("seed {} is above {}", seed, kMaxSeed));
  }
  m_nextSeed = seed;
  m_randomSkills.reset();
  m_offerSeed.reset();
  notify();
}

std::uint64_t StateContainer::freshSeed() {
  return m_nextSeed ? *m_nextSeed : m_seedGenerator() & kMaxSeed;
}

std::unique_ptr<GameNotifier> StateContainer::makeGame(int preset, std::uint64_t seed,
                                                       int level) const {
  std::unique_ptr<Rng> rng = m_rngFactory ? m_rngFactory() : std::make_unique<DefaultRng>(seed);
  return std::make_unique<GameNotifier>(
      std::make_unique<GameEngine>(std::move(rng), dicePresets[static_cast<std::size_t>(preset)],
                                   level),
      m_audio);
}

void StateContainer::install(std::unique_ptr<GameNotifier> game, int preset, std::uint64_t seed,
                             int level, RunTally tally, Discoveries found,
                             std::optional<std::int64_t> started) {
  if (hasRunInProgress()) {
    tellRunEnd(RunEnd::abandoned);
  }
  m_game = std::move(game);
  m_gamePreset = preset;
  m_gameLevel = level;
  m_seed = seed;
  m_tally = tally;
  m_found = found;
  m_started = started;
  m_game->subscribe(
      [this](const GameState& previous, const GameState& next, const std::optional<Action>& cause) {
        if (cause) {
          step(previous, next, *cause);
        }
      });
}

void StateContainer::step(const GameState& previous, const GameState& next, const Action& cause) {
  if (!m_started) {
    m_started = m_clock();
  }
  m_tally = tallyStep(m_tally, previous, next, cause, game().engine().balance());
  m_found = discoveriesStep(m_found, previous, next, cause);
  if (!previous.outcome && next.outcome) {
    tellRunEnd(*next.outcome == RunOutcome::win ? RunEnd::won : RunEnd::lost);
  }
  m_recordListeners.notify();
}

void StateContainer::tellRunEnd(RunEnd end) {
  const GameState& state = m_game->state();
  const SkillList skills = record()->skills;
  const std::int64_t started = m_started.value_or(m_clock());
  m_runEndListeners.notify(
      PastRun{.started = started,
              .ended = m_clock(),
              .preset = m_gamePreset,
              .seed = m_seed,
              .skill = skills.empty() ? std::nullopt : std::optional(skills[0]),
              .end = end,
              .floor = state.floor,
              .gold = state.gold,
              .enemy = std::string(state.enemy.id),
              .tally = m_tally,
              // The daily run is the game as it is: the same for every player.
              .daily = m_gameLevel == 0 && isDailyRun(m_gamePreset, m_seed, started),
              .challengeLevel = m_gameLevel,
              .discoveries = m_found});
}

void StateContainer::discardGame() {
  if (m_game) {
    if (hasRunInProgress()) {
      tellRunEnd(RunEnd::abandoned);
    }
    m_game.reset();
    m_recordListeners.notify();
  }
}

void StateContainer::invalidateGame() {
  if (!m_game) {
    return;
  }
  discardGame();
  notify();
}

bool StateContainer::hasRunInProgress() const {
  return m_game && !m_game->history().empty() && !m_game->state().outcome;
}

std::optional<RunRecord> StateContainer::record() const {
  if (!m_game) {
    return std::nullopt;
  }
  const std::array<SkillType, 2> offer = startingSkillOffer(m_seed);
  RunRecord record{.preset = m_gamePreset,
                   .seed = m_seed,
                   .started = m_started.value_or(m_clock()),
                   .offered = SkillList{offer[0], offer[1]},
                   .skills = {},
                   .actions = {},
                   .challengeLevel = m_gameLevel,
                   .check = endCheckOf(m_game->state(), m_gameLevel)};
  const std::vector<Action>& history = m_game->history();
  auto first = history.begin();
  if (first != history.end()) {
    if (const auto* skills = std::get_if<SetInitialSkills>(&*first)) {
      record.skills = skills->skills;
      ++first;
    }
  }
  record.actions.assign(first, history.end());
  return record;
}

std::unique_ptr<GameNotifier> StateContainer::replayed(const RunRecord& record, RunTally& tally,
                                                       Discoveries& found) const {
  if (record.preset < 0 || record.preset >= static_cast<int>(dicePresets.size())) {
    throw RunRecordError(fmt::format("preset {} does not exist", record.preset));
  }
  if (record.challengeLevel < 0 || record.challengeLevel > kMaxChallengeLevel) {
    throw RunRecordError(fmt::format("challenge level {} does not exist", record.challengeLevel));
  }
  checkOffer(record);
  std::unique_ptr<GameNotifier> game = makeGame(record.preset, record.seed, record.challengeLevel);
  game->setAudio(nullptr);
  const GameNotifier::SubscriptionId counting = game->subscribe(
      [&tally, &found, &balance = game->engine().balance()](
          const GameState& previous, const GameState& next, const std::optional<Action>& cause) {
        if (cause) {
          tally = tallyStep(tally, previous, next, *cause, balance);
          found = discoveriesStep(found, previous, next, *cause);
        }
      });
  if (!record.skills.empty()) {
    replay(*game, SetInitialSkills{record.skills}, "the starting skills");
  }
  std::size_t number = 0;
  for (const Action& action : record.actions) {
    replay(*game, action, fmt::format("action {}", ++number));
  }
  if (record.check) {
    if (const auto mismatch =
            endCheckMismatch(*record.check, endCheckOf(game->state(), record.challengeLevel))) {
      throw RunRecordError(fmt::format("the record's check fails: {}", *mismatch));
    }
  }
  game->unsubscribe(counting);
  return game;
}

GameState StateContainer::verify(const RunRecord& record) const {
  RunTally tally;
  Discoveries found;
  return replayed(record, tally, found)->state();
}

void StateContainer::resume(const RunRecord& record, EndedRun ended) {
  RunTally tally;
  Discoveries found;
  std::unique_ptr<GameNotifier> game = replayed(record, tally, found);
  if (ended == EndedRun::refuse && game->state().view == ViewState::runEnd) {
    throw EndedRunRecord(fmt::format("the run ended at action {}: there is nothing to continue",
                                     record.actions.size()));
  }
  game->setAudio(m_audio);
  m_presetIndex = record.preset;
  m_level = record.challengeLevel;
  install(std::move(game), record.preset, record.seed, record.challengeLevel, tally, found,
          record.started.value_or(m_clock()));
  m_recordListeners.notify();
  notify();
}

const std::vector<SkillType>& StateContainer::randomSkills() {
  if (!m_randomSkills) {
    m_offerSeed = freshSeed();
    const std::array<SkillType, 2> offer = startingSkillOffer(*m_offerSeed);
    m_randomSkills = std::vector<SkillType>(offer.begin(), offer.end());
  }
  return *m_randomSkills;
}

void StateContainer::invalidateRandomSkills() {
  if (!m_randomSkills) {
    return;
  }
  m_randomSkills.reset();
  m_offerSeed.reset();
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
