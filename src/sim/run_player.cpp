#include "sim/run_player.hpp"

#include <fmt/format.h>

#include <memory>

#include "app/game_notifier.hpp"
#include "sim/player_rng.hpp"
#include "sim/seeds.hpp"

namespace saikoro::sim {
namespace {

std::optional<int> bossIndex(std::string_view id) {
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    if (bosses[i].id == id) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

void noteBattleStart(RunRecord& record, const GameState& s) {
  ++record.battles;
  if (s.enemy.isBoss) {
    record.boss = bossIndex(s.enemy.id);
  }
}

// What tells a bust from a 1 that an item caught.
struct CatchesSpent {
  bool safetyNet;
  bool limitBreak;

  explicit CatchesSpent(const BattleFlags& f)
      : safetyNet(f.safetyNetConsumed), limitBreak(f.limitBreakConsumed) {}
};

// A rolled 1 that no safety net or limit break caught: the turn ended.
bool busted(const CatchesSpent& before, const BattleFlags& after) {
  const bool caught = (after.safetyNetConsumed && !before.safetyNet) ||
                      (after.limitBreakConsumed && !before.limitBreak);
  return after.lastRoll == 1 && !caught;
}

}  // namespace

std::array<SkillType, 2> offeredStartingSkills(Rng& rng) {
  const int count = static_cast<int>(skills.size());
  const int first = rng.nextInt(count);
  int second = rng.nextInt(count - 1);
  if (second >= first) {
    ++second;
  }
  return {skills[static_cast<std::size_t>(first)].type,
          skills[static_cast<std::size_t>(second)].type};
}

RunRecord playRun(Controls& controls, const Policy& policy, Rng& playerRng, SkillType startingSkill,
                  int maxActions) {
  RunRecord record;
  record.startingSkill = startingSkill;
  controls.startWith(startingSkill);
  noteBattleStart(record, controls.state());

  while (controls.state().view != ViewState::runEnd) {
    if (record.actions >= maxActions) {
      throw RunDidNotEnd(fmt::format("the run was still going after {} actions (floor {})",
                                     maxActions, controls.state().floor));
    }
    const GameState& state = controls.state();
    const Action action = policy.decide(state, controls.engine(), playerRng);
    const ViewState viewBefore = state.view;
    const CatchesSpent catchesBefore(state.battle);
    controls.perform(action);
    ++record.actions;

    const GameState& next = controls.state();
    if (std::holds_alternative<Roll>(action)) {
      ++record.rolls;
      if (busted(catchesBefore, next.battle)) {
        ++record.busts;
      }
    }
    if (viewBefore != ViewState::battle && next.view == ViewState::battle) {
      noteBattleStart(record, next);
    }
  }

  const GameState& end = controls.state();
  record.won = end.outcome == RunOutcome::win;
  record.floor = end.floor;
  record.gold = end.gold;
  return record;
}

RunRecord simulateRun(const DicePreset& preset, std::uint64_t seed, const Policy& policy,
                      std::optional<SkillType> skill) {
  GameNotifier game(std::make_unique<GameEngine>(std::make_unique<DefaultRng>(seed), preset),
                    nullptr);
  NotifierControls controls(game);
  PlayerRng playerRng(playerSeed(seed));
  const SkillType start =
      skill ? *skill : policy.pickStartingSkill(offeredStartingSkills(playerRng), playerRng);
  return playRun(controls, policy, playerRng, start);
}

}  // namespace saikoro::sim
