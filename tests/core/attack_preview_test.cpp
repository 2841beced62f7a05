// The enemy's next attack as the battle view shows it equals the damage the
// enemy turn then deals, after a bust and after a STOP.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using Setup = std::function<GameState(const GameState&)>;

struct PreviewCase {
  const char* name;
  Setup setup;
  int afterBust;
  std::optional<int> afterStop;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  *out << c.name;
}

// The damage of the last enemy attack in the log.
int lastAttack(const RunLog& log) {
  const std::string prefix = "💢 敵の攻撃: ";
  for (std::size_t i = log.size(); i > 0; --i) {
    const std::string line = logLine(log[i - 1], sourceLanguage());
    if (line.starts_with(prefix)) {
      return std::stoi(line.substr(prefix.size()));
    }
  }
  ADD_FAILURE() << "no enemy attack logged";
  return -1;
}

// A sturdy first enemy (attack 5), so that a STOP leaves it alive.
GameState sturdy(GameState s) {
  return s.copyWith({.enemy = s.enemy.copyWith(200)});
}

GameState withBattle(const GameState& s, const BattleFlagsChanges& changes) {
  return s.copyWith({.battle = s.battle.copyWith(changes)});
}

class AttackPreview : public RuleTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(AttackPreview, EqualsWhatTheEnemyTurnDeals) {
  const PreviewCase& c = GetParam();
  const GameState s = c.setup(sturdy(freshRun()));
  const saikoro::AttackPreview preview = enemyAttackPreview(s);
  EXPECT_EQ(preview.afterBust, c.afterBust);
  EXPECT_EQ(preview.afterStop, c.afterStop);

  draws({0});  // the normal die's face 1
  EXPECT_EQ(lastAttack(engine().perform(s, Roll{}).log), preview.afterBust);
  if (preview.afterStop) {
    EXPECT_EQ(lastAttack(engine().perform(s, Stop{}).log), *preview.afterStop);
  }
}

using E = EventEffectType;

INSTANTIATE_TEST_SUITE_P(
    Cases, AttackPreview,
    ::testing::Values(
        PreviewCase{"emptyBankOnlyABust", [](const GameState& s) { return s; }, 5, std::nullopt},
        PreviewCase{"plain",
                    [](const GameState& s) { return withBattle(s, {.accumulatedDamage = 4}); }, 5,
                    5},
        // The doubler's ×1.5 lands after a bust; a STOP spends it first.
        PreviewCase{"doubler",
                    [](const GameState& s) {
                      return withBattle(s, {.accumulatedDamage = 4, .doublerActive = true});
                    },
                    8, 5},
        PreviewCase{"vulnerable",
                    [](const GameState& s) {
                      return withBattle(
                          s, {.accumulatedDamage = 4, .effects = Effects{{E::vulnerable, 2}}});
                    },
                    6, 6},
        PreviewCase{"blessingTakesEither",
                    [](const GameState& s) {
                      return withBattle(s, {.accumulatedDamage = 4,
                                            .doublerActive = true,
                                            .effects = Effects{{E::blessing, 1}}});
                    },
                    0, 0},
        // Three rolls or fewer: a STOP sets "safety" before the enemy strikes.
        PreviewCase{"safetyOnAnEarlyStop",
                    [](const GameState& s) {
                      return withBattle(
                          s.copyWith({.equippedSkills = SkillList{SkillType::safety}}),
                          {.accumulatedDamage = 4, .rollCountThisBattle = 2});
                    },
                    5, 4},
        // Recoil's STOP cost brings 14 of 40 down to 30%: last stand raises
        // the blow after a STOP only.
        PreviewCase{"recoilIntoLastStand",
                    [](const GameState& s) {
                      return withBattle(
                          s.copyWith({.player = PlayerState{14, 40},
                                      .equippedSkills = SkillList{SkillType::lastStand}}),
                          {.accumulatedDamage = 4, .effects = Effects{{E::recoil, 3}}});
                    },
                    5, 6},
        PreviewCase{"midBossVulnerableAndDoubler",
                    [](const GameState& s) {
                      return withBattle(
                          s.copyWith({.enemy = enemyById("m2", builtInBalance())->copyWith(200)}),
                          {.accumulatedDamage = 4,
                           .doublerActive = true,
                           .effects = Effects{{E::vulnerable, 1}}});
                    },
                    19, 13}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saikoro
