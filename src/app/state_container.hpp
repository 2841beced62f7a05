#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/current_run.hpp"
#include "app/game_notifier.hpp"
#include "app/history/past_run.hpp"
#include "app/listener_list.hpp"
#include "app/record/run_record.hpp"
#include "app/record_replay.hpp"
#include "app/run_seeds.hpp"
#include "core/rng.hpp"
#include "core/text_language.hpp"

namespace saikoro {

// A record of a run that has ended (what the run's end lets the player
// keep): a finished run cannot be continued.
class EndedRunRecord : public RunRecordError {
 public:
  using RunRecordError::RunRecordError;
};

class AudioSink;

// The application's shared entries, created in main and handed to every
// screen: the chosen preset index, the current run (made lazily, discarded
// on invalidation or a preset change, or rebuilt from a record), the two
// starting skills on offer (RunSeeds) and the one chosen. The container
// composes the pieces and tells its subscribers: every run that ends (won,
// lost, or abandoned for another) is told to the run-end subscribers as the
// history keeps it.
class StateContainer {
 public:
  using RngFactory = std::function<std::unique_ptr<Rng>()>;
  // The time now, in seconds since 1970-01-01 UTC.
  using Clock = std::function<std::int64_t()>;
  using Listener = std::function<void()>;
  using RunEndListener = std::function<void(const PastRun&)>;
  using SubscriptionId = int;

  // `rngFactory` makes each run's random source (by default a DefaultRng
  // seeded with the run's seed; tests give scripted draws); `audio`
  // hears what the runs' states cause (may be null); `clock` times
  // the runs (by default the system clock).
  explicit StateContainer(RngFactory rngFactory = {}, AudioSink* audio = nullptr, Clock clock = {});

  // selectedPresetIndexProvider: initially 0. A change discards the run.
  int selectedPresetIndex() const { return m_presetIndex; }
  void setSelectedPresetIndex(int index);

  // The challenge level of the next run made: initially 0. A level above
  // `highestOpen` (the highest opened on the chosen preset) is refused with
  // the rules' reason, and the level stays; a change discards the run.
  int selectedChallengeLevel() const { return m_level; }
  std::optional<std::string> setSelectedChallengeLevel(
      int level, int highestOpen, const TextLanguage& language = sourceLanguage());

  // gameProvider: the run's controller, created on first read for the
  // preset index clamped to 0..4.
  GameNotifier& game();
  bool hasGame() const { return m_run != nullptr; }
  void invalidateGame();

  // The next run made is seeded with `seed` (at most kMaxSeed) instead of
  // a drawn one: a run to replay or share. Tells subscribers. Throws
  // std::invalid_argument for a larger seed.
  void setSeedForNextRun(std::uint64_t seed);
  std::optional<std::uint64_t> seedForNextRun() const { return m_seeds.chosenForNextRun(); }

  // A run that has begun (its skills are chosen) and has not ended: the one
  // the preset screen offers to continue.
  bool hasRunInProgress() const;

  // The current run as a record (preset, seed, start, the skills offered,
  // the starting skills, actions and the check of the state they reach);
  // absent when there is no run. A run not yet begun starts now.
  std::optional<RunRecord> record() const;

  // Rebuilds the run of `record` by replaying its actions through the rules
  // with its seed, and makes it the current run (and its preset the chosen
  // one), telling subscribers. A record without a start time is taken as
  // begun now. Throws RunRecordError, and keeps the current run, when the
  // rules refuse one of the actions (a tampered record, or actions after
  // the run's end), when the skills offered are not those of the seed or the
  // starting skills not among them, or when the run ends in another state
  // than the record's check says. Nothing is heard of the replay.
  // `ended`: whether a record whose run has ended is rebuilt (a tool showing
  // a record a player sent) or refused with EndedRunRecord (the game, which
  // only continues a run in progress).
  enum class EndedRun { replay, refuse };
  void resume(const RunRecord& record, EndedRun ended = EndedRun::replay);

  // The state the run of `record` ends in, replayed and checked as resume
  // does (an ended run included), leaving the current run as it is.
  // Throws RunRecordError as resume does.
  GameState verify(const RunRecord& record) const;

  // randomSkillsProvider: the two starting skills offered for the next run,
  // which come from its seed (startingSkillOffer): the chosen seed, or one
  // drawn now and kept for the run. Kept until invalidated; an invalidation
  // without a chosen seed draws another seed for the next offer.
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

  // Told whenever the record changes: after each state the run publishes
  // for an action, and when the run is discarded, replaced or resumed.
  SubscriptionId subscribeToRecord(Listener listener);
  void unsubscribeFromRecord(SubscriptionId id);

  // Told once for every run that ends: when it is won or lost, and when a
  // run in progress is discarded or replaced (abandoned).
  SubscriptionId subscribeToRunEnds(RunEndListener listener);
  void unsubscribeFromRunEnds(SubscriptionId id);

 private:
  // A run of preset `preset` whose random source is seeded with `seed`.
  std::unique_ptr<GameNotifier> makeGame(int preset, std::uint64_t seed, int level) const;
  RunMaker runMaker() const;
  void install(std::unique_ptr<GameNotifier> game, CurrentRun::Origin origin, RunCounts counts,
               std::optional<std::int64_t> started);
  void tellRunEnd(RunEnd end);
  void discardGame();
  void notify();

  RngFactory m_rngFactory;
  AudioSink* m_audio;
  Clock m_clock;
  int m_presetIndex = 0;
  int m_level = 0;
  RunSeeds m_seeds;
  std::unique_ptr<CurrentRun> m_run;
  std::optional<SkillType> m_selectedSkill;
  ListenerList<> m_listeners;
  ListenerList<> m_recordListeners;
  ListenerList<const PastRun&> m_runEndListeners;
};

}  // namespace saikoro
