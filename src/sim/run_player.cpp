#include "sim/run_player.hpp"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/run_tally.hpp"
#include "core/skill_candidates.hpp"
#include "sim/owned_run_controls.hpp"
#include "sim/player_rng.hpp"
#include "sim/seeds.hpp"

namespace saikoro::sim {

RunRecord playRun(Controls& controls, const Policy& policy, Rng& playerRng, TurnOddsStore& odds,
                  SkillType startingSkill, int maxActions) {
  RunRecord record;
  record.startingSkill = startingSkill;
  RunTally tally;
  const SetInitialSkills starting{{startingSkill}};
  const StepStart first = stepStart(controls.state(), starting, controls.engine().balance());
  const bool started = controls.startWith(startingSkill);
  tallyStep(tally, first, controls.state(), starting, started);

  while (controls.state().view != ViewState::runEnd) {
    if (record.actions >= maxActions) {
      throw RunDidNotEnd(fmt::format("the run was still going after {} actions (floor {})",
                                     maxActions, controls.state().floor));
    }
    const Action action = policy.decide(controls.state(), controls.engine(), playerRng, odds);
    const StepStart start = stepStart(controls.state(), action, controls.engine().balance());
    const bool taken = controls.perform(action);
    ++record.actions;
    tallyStep(tally, start, controls.state(), action, taken);
  }

  const GameState& end = controls.state();
  record.won = end.outcome == RunOutcome::win;
  record.floor = end.floor;
  record.gold = end.gold;
  record.boss = tally.boss;
  record.battles = tally.battles;
  record.rolls = tally.rolls;
  record.busts = tally.busts;
  return record;
}

RunRecord simulateRun(const DicePreset& preset, std::uint64_t seed, const Policy& policy,
                      TurnOddsStore& odds, std::optional<SkillType> skill, int challengeLevel,
                      std::shared_ptr<const BalanceTables> balance) {
  // The report reads the run's states; its log is never formatted.
  OwnedRunControls controls(
      GameEngine(std::make_unique<DefaultRng>(seed), preset, challengeLevel, std::move(balance)));
  PlayerRng playerRng(playerSeed(seed));
  const SkillType start =
      skill ? *skill : policy.pickStartingSkill(offeredStartingSkills(playerRng), playerRng);
  return playRun(controls, policy, playerRng, odds, start);
}

}  // namespace saikoro::sim
