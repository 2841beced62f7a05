#include "app/record_replay.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "core/offers.hpp"
#include "core/skill_candidates.hpp"

namespace saikoro {
namespace {

// Carries out an entry of a record being replayed (`entry`: "the starting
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

ReplayedRun replayRecord(const RunRecord& record, const RunMaker& makeRun) {
  if (record.preset < 0 || record.preset >= static_cast<int>(dicePresets.size())) {
    throw RunRecordError(fmt::format("preset {} does not exist", record.preset));
  }
  if (record.challengeLevel < 0 || record.challengeLevel > kMaxChallengeLevel) {
    throw RunRecordError(fmt::format("challenge level {} does not exist", record.challengeLevel));
  }
  checkOffer(record);
  ReplayedRun run{.game = makeRun(record.preset, record.seed, record.challengeLevel), .counts = {}};
  GameNotifier& game = *run.game;
  game.setAudio(nullptr);
  const GameNotifier::SubscriptionId counting = game.subscribe(
      [&counts = run.counts, &balance = game.engine().balance()](
          const GameState& previous, const GameState& next, const std::optional<Action>& cause) {
        if (cause) {
          counts.count(previous, next, *cause, balance);
        }
      });
  if (!record.skills.empty()) {
    replay(game, SetInitialSkills{record.skills}, "the starting skills");
  }
  std::size_t number = 0;
  for (const Action& action : record.actions) {
    replay(game, action, fmt::format("action {}", ++number));
  }
  if (record.check) {
    if (const auto mismatch =
            endCheckMismatch(*record.check, endCheckOf(game.state(), record.challengeLevel))) {
      throw RunRecordError(fmt::format("the record's check fails: {}", *mismatch));
    }
  }
  game.unsubscribe(counting);
  return run;
}

}  // namespace saikoro
