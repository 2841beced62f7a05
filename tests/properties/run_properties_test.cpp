// Properties of whole runs: random moves that the current view offers, mixed
// with moves the rules refuse, on random presets and seeds, each step
// checked (run_play.hpp); then the run played on to its end. A failure
// shrinks to a short list of steps and is reported as a scenario script
// that replays it.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/record/run_record.hpp"
#include "app/scenario/scenario_runner.hpp"
#include "app/scenario/state_json.hpp"
#include "core/offers.hpp"
#include "run_checks.hpp"
#include "run_play.hpp"

namespace saikoro::explore {

// One generated step: an offered move or a refusal, chosen by `pick`.
struct Step {
  bool refusal = false;
  std::uint32_t pick = 0;
};

void showValue(const Step& step, std::ostream& os) {
  os << (step.refusal ? "refusal " : "offered ") << step.pick;
}

}  // namespace saikoro::explore

namespace rc {

template <>
struct Arbitrary<saikoro::explore::Step> {
  static Gen<saikoro::explore::Step> arbitrary() {
    using saikoro::explore::Step;
    return gen::build<Step>(
        gen::set(&Step::refusal, gen::weightedElement<bool>({{1, true}, {4, false}})),
        gen::set(&Step::pick, gen::arbitrary<std::uint32_t>()));
  }
};

}  // namespace rc

namespace saikoro::explore {
namespace {

// Past the generated steps a run is played on with offered moves only; it
// must end well within this many.
constexpr std::size_t kMovesToTheEnd = 20000;

struct RandomRun {
  int presetIndex;
  std::uint64_t seed;
  std::optional<SkillType> startSkill;
  std::vector<Step> steps;
};

// Any preset index (the game clamps it), any seed, a starting skill or
// none, any steps.
RandomRun randomRun() {
  const int presetIndex = *rc::gen::inRange(-1, 8);
  const std::uint64_t seed = *rc::gen::arbitrary<std::uint32_t>();
  const auto skills = allValues<SkillType>();
  const int skill = *rc::gen::inRange(0, static_cast<int>(skills.size()) + 1);
  const std::optional<SkillType> startSkill =
      skill < static_cast<int>(skills.size()) ? std::optional(skills[skill]) : std::nullopt;
  return RandomRun{presetIndex, seed, startSkill, *rc::gen::arbitrary<std::vector<Step>>()};
}

// Plays the run's start, its steps, then on to the end; stops at the first
// broken rule.
void playAll(RunPlay& play, const RandomRun& run) {
  if (run.startSkill) {
    play.play(SetInitialSkills{{*run.startSkill}});
  }
  for (const Step& step : run.steps) {
    if (!play.violations().empty()) {
      return;
    }
    step.refusal ? play.playRefused(step.pick) : play.playOffered(step.pick);
  }
  std::mt19937_64 picks(run.seed);
  play.playToEnd(picks, kMovesToTheEnd);
}

RC_GTEST_PROP(RunProperties, EveryStepKeepsTheRulesAndEveryRunEnds, ()) {
  const RandomRun run = randomRun();
  RunPlay play(run.presetIndex, run.seed);
  playAll(play, run);
  if (!play.violations().empty()) {
    RC_FAIL("a rule broke; as a scenario script:\n" + play.report());
  }
  if (!play.ended()) {
    RC_FAIL("the run did not end; as a scenario script:\n" + play.report());
  }
}

// A failure is only useful if its script replays it: the script of any
// random run, played by the scenario runner, reaches the very same state.
RC_GTEST_PROP(RunProperties, TheScriptOfARunReplaysIt, ()) {
  const RandomRun run = randomRun();
  RunPlay play(run.presetIndex, run.seed);
  playAll(play, run);

  ScenarioRunner runner;
  runner.run(parseScript(play.script()));
  RC_ASSERT(snapshot(runner.state()) == snapshot(play.state()));
}

// The autosave's promise: a run saved after any of its actions, read back
// and resumed in a fresh container (as at the next launch), then played on
// with the same actions, ends exactly as the run that was never saved:
// every state, every draw and every log line. A save that holds an action
// no screen offers (one the rules refuse with a line) is refused instead.
// The rules take starting skills without knowing the offer; only the skill
// selection screen holds to it, and a save starting with others is refused.
bool amongOffered(const Action& move, const std::vector<SkillType>& offer) {
  const auto* chosen = std::get_if<SetInitialSkills>(&move);
  return chosen == nullptr ||
         std::all_of(chosen->skills.begin(), chosen->skills.end(), [&](SkillType skill) {
           return std::find(offer.begin(), offer.end(), skill) != offer.end();
         });
}

RC_GTEST_PROP(RunProperties, ARunSavedAfterAnyActionResumesExactly, ()) {
  const RandomRun run = randomRun();
  const std::size_t cut = *rc::gen::inRange<std::size_t>(0, run.steps.size() + 1);
  StateContainer played;
  played.setSelectedPresetIndex(run.presetIndex);
  // A record starts with a skill its seed offered.
  const std::vector<SkillType> offer = played.randomSkills();
  GameNotifier& game = played.game();
  if (run.startSkill) {
    game.dispatch(SetInitialSkills{{offer[static_cast<std::size_t>(*run.startSkill) % 2]}});
  }
  std::string saved = writeRunRecord(*played.record());
  std::vector<Action> afterTheSave;
  // Whether the actions so far, and those of the save, hold one that no
  // screen offers and the rules refuse: such a save must be refused.
  bool playedWithheld = false;
  bool savedWithheld = false;
  for (std::size_t i = 0; i < run.steps.size(); ++i) {
    // The autosave keeps only a run that has not ended.
    if (i == cut && game.state().view != ViewState::runEnd) {
      saved = writeRunRecord(*played.record());
      savedWithheld = playedWithheld;
      afterTheSave.clear();
    }
    const Step& step = run.steps[i];
    const auto groups = step.refusal ? refusedMoves(game.state()) : offeredMoves(game.state());
    if (!groups.empty()) {
      const Action move = pickMove(groups, step.pick);
      const std::optional<Refusal> refusal = refusalOf(game.state(), move);
      // Starting skills taken as the first action become the save's own.
      const bool startsTheRecord = game.history().empty();
      playedWithheld = playedWithheld || (refusal && refusal->line && !refusal->offered) ||
                       (!refusal && startsTheRecord && !amongOffered(move, offer));
      afterTheSave.push_back(move);
      game.dispatch(move);
    }
  }
  if (cut == run.steps.size() && game.state().view != ViewState::runEnd) {
    saved = writeRunRecord(*played.record());
    savedWithheld = playedWithheld;
    afterTheSave.clear();
  }

  StateContainer resumed;
  if (savedWithheld) {
    RC_ASSERT_THROWS_AS(resumed.resume(readRunRecord(saved)), RunRecordError);
    return;
  }
  resumed.resume(readRunRecord(saved));
  for (const Action& move : afterTheSave) {
    resumed.game().dispatch(move);
  }
  const GameState& expected = game.state();
  const GameState& actual = resumed.game().state();
  RC_ASSERT(snapshot(actual) == snapshot(expected));
  RC_ASSERT(actual.log == expected.log);
  RC_ASSERT(resumed.record() == played.record());
}

}  // namespace
}  // namespace saikoro::explore
