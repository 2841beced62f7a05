#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/balance.hpp"
#include "core/game_data.hpp"
#include "core/rng.hpp"
#include "sim/controls.hpp"
#include "sim/policy.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {

// What one run came to, read off its states (never off the log's text).
struct RunRecord {
  SkillType startingSkill = SkillType::lifeInsurance;
  bool won = false;
  int floor = 1;            // the floor the run ended on
  std::optional<int> boss;  // position in the boss table of the boss met
  int gold = 0;             // held at the end
  int battles = 0;          // battles started
  int rolls = 0;
  int busts = 0;  // rolls of a 1 that ended the turn
  int actions = 0;

  bool operator==(const RunRecord&) const = default;
};

// A run still going after the most actions a run may take.
class RunDidNotEnd : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No run of any policy comes near this many actions; one that does is stuck.
inline constexpr int kMaxActionsPerRun = 20000;

// Plays the run behind `controls` from the skill selection screen's start
// with `startingSkill` to its end, asking `policy` for every action with the
// player's own random source and store of odds. Throws RunDidNotEnd past
// `maxActions` actions.
RunRecord playRun(Controls& controls, const Policy& policy, Rng& playerRng, TurnOddsStore& odds,
                  SkillType startingSkill, int maxActions = kMaxActionsPerRun);

// One whole run of `preset` through the simulator's own controls, whose
// engine draws from DefaultRng(seed). The starting skill is `skill`, or the
// policy's pick from an offered pair; the player's own draws come from a
// PlayerRng seeded with playerSeed(seed); the odds the policy weighs are
// kept in `odds`, the store of the thread that plays. The run is played at
// `challengeLevel`, by `balance`.
RunRecord simulateRun(const DicePreset& preset, std::uint64_t seed, const Policy& policy,
                      TurnOddsStore& odds, std::optional<SkillType> skill, int challengeLevel = 0,
                      std::shared_ptr<const BalanceTables> balance = builtInBalanceTables());

}  // namespace saikoro::sim
