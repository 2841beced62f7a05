#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/queries.hpp"
#include "sim_fixture.hpp"

namespace saikoro::sim {
namespace {

using Setup = std::function<GameState(GameState)>;

// The two chances are separate because a protection can keep a one from busting without making the
// one less likely.
struct ChanceCase {
  const char* name;
  int preset;
  Setup setup;
  double chanceOfOne;
  double bustChance;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const ChanceCase& c, std::ostream* out) {
  *out << c.name;
}

// The setup for cases that test the fresh run as it is.
GameState same(GameState s) {
  return s;
}

class ChanceTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTest, ReadsTheNextRollsRisk) {
  const ChanceCase& c = GetParam();
  const GameEngine engine = lookingEngine(c.preset);
  const GameState s = c.setup(freshRun(c.preset));
  EXPECT_DOUBLE_EQ(chanceOfOne(s, engine.preset(), engine.balance()), c.chanceOfOne);
  EXPECT_DOUBLE_EQ(bustChance(s, engine.preset(), engine.balance()), c.bustChance);
}

// A plain die has a single one among six faces. Warp adds two ones, giving (1 + 2) / (6 + 2) =
// 3/8; inconsistency on top fits three more, (3 + 3) / (8 + 3) = 6/11. An announced face replaces
// these odds with 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChanceTest,
    ::testing::Values(
        ChanceCase{"plainDie", 0, same, 1.0 / 6, 1.0 / 6},
        ChanceCase{"gambleDie", 3, same, 0.5, 0.5},
        ChanceCase{"testDieHasNoOne", 4, same, 0.0, 0.0},
        ChanceCase{"warpAddsTwoOnes", 0,
                   [](GameState s) { return withEffect(s, EventEffectType::warp, 2); }, 3.0 / 8,
                   3.0 / 8},
        ChanceCase{"warpAndInconsistency", 0,
                   [](GameState s) {
                     return withEffect(withEffect(s, EventEffectType::warp, 2),
                                       EventEffectType::inconsistency, 1);
                   },
                   6.0 / 11, 6.0 / 11},
        ChanceCase{"foreseenFour", 0,
                   [](GameState s) {
                     return withFlags(withEffect(s, EventEffectType::foresight, 2),
                                      {.foresightNext = 4});
                   },
                   0.0, 0.0},
        ChanceCase{"foreseenOne", 0,
                   [](GameState s) {
                     return withFlags(withEffect(s, EventEffectType::foresight, 2),
                                      {.foresightNext = 1});
                   },
                   1.0, 1.0},
        // The calculator announces a face without foresight: the roll takes it.
        ChanceCase{"calculatorsAnnouncedOne", 0,
                   [](GameState s) { return withFlags(s, {.foresightNext = 1}); }, 1.0, 1.0},
        ChanceCase{"calculatorsAnnouncedFive", 0,
                   [](GameState s) { return withFlags(s, {.foresightNext = 5}); }, 0.0, 0.0},
        ChanceCase{"disruptingBossFirstRoll", 4,
                   [](GameState s) { return s.copyWith({.enemy = boss(2)}); }, 1.0, 1.0},
        ChanceCase{"disruptingBossSecondRoll", 4,
                   [](GameState s) {
                     // Rolls are counted from zero, so index 1 is the second roll. Here the die's
                     // own odds apply again, which are 0 for this preset; the first roll, with the
                     // same die, is a certain one, so the boss forces it rather than making it
                     // likelier.
                     return withFlags(s.copyWith({.enemy = boss(2)}), {.boss3RollIndex = 1});
                   },
                   0.0, 0.0},
        ChanceCase{"disruptingBossFourthRoll", 0,
                   [](GameState s) {
                     return withFlags(s.copyWith({.enemy = boss(2)}), {.boss3RollIndex = 3});
                   },
                   1.0, 1.0},
        ChanceCase{"metaBossTriggered", 0,
                   [](GameState s) {
                     // The flag makes the next roll a certain one. The same boss without it leaves
                     // the die at 1/6.
                     return withFlags(s.copyWith({.enemy = boss(3)}), {.boss4NextFixed = true});
                   },
                   1.0, 1.0},
        ChanceCase{"metaBossQuiet", 0, [](GameState s) { return s.copyWith({.enemy = boss(3)}); },
                   1.0 / 6, 1.0 / 6},
        ChanceCase{"safetyNetArmed", 0,
                   [](GameState s) { return withFlags(s, {.safetyNetActive = true}); }, 1.0 / 6,
                   0.0},
        ChanceCase{"safetyNetSpent", 0,
                   [](GameState s) {
                     // A net that is still active but already consumed no longer protects, so the
                     // bust chance returns to 1/6.
                     return withFlags(s, {.safetyNetActive = true, .safetyNetConsumed = true});
                   },
                   1.0 / 6, 1.0 / 6},
        ChanceCase{"limitBreakArmed", 0,
                   [](GameState s) { return withFlags(s, {.limitBreakActive = true}); }, 1.0 / 6,
                   0.0},
        ChanceCase{"littleExtraActive", 0,
                   [](GameState s) { return withFlags(s, {.littleExtraActive = true}); }, 1.0 / 6,
                   0.0},
        ChanceCase{"lifeInsuranceUnused", 0,
                   [](GameState s) {
                     return s.copyWith({.equippedSkills = SkillList{SkillType::lifeInsurance}});
                   },
                   1.0 / 6, 0.0},
        ChanceCase{"lifeInsuranceUsed", 0,
                   [](GameState s) {
                     // Having the skill equipped is not enough: once it is marked as used, a one
                     // busts again.
                     return withFlags(
                         s.copyWith({.equippedSkills = SkillList{SkillType::lifeInsurance}}),
                         {.lifeInsuranceUsed = true});
                   },
                   1.0 / 6, 1.0 / 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
  const char* name;
  Setup setup;
  int damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

class StopDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(StopDamageTest, ForeseesWhatAStopDeals) {
  EXPECT_EQ(stopHit(GetParam().setup(freshRun()), builtInBalance()).dealt, GetParam().damage);
}

// Sets the damage gathered so far in the turn, which is what a stop would turn into a hit.
GameState bank(GameState s, int amount) {
  return withFlags(s, {.accumulatedDamage = amount});
}

// The bonuses multiply: a bank of 10 doubled is 20, and focus raises it by a fifth to 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopDamageTest,
    ::testing::Values(
        DamageCase{"plainBank", [](GameState s) { return bank(s, 13); }, 13},
        DamageCase{"doublerAndFocus",
                   [](GameState s) {
                     return withFlags(withEffect(bank(s, 10), EventEffectType::focus, 2),
                                      {.doublerActive = true});
                   },
                   24},
        DamageCase{"doublerFocusAndLastStand",
                   [](GameState s) {
                     s = withFlags(withEffect(bank(s, 10), EventEffectType::focus, 2),
                                   {.doublerActive = true});
                     // 12 of 40 hit points is exactly 30 percent, which still counts for
                     // lastStand: 24 times 1.3 is 31.2, dealt as 31. The next case has 13 of 40,
                     // or 32.5 percent, and gets no bonus.
                     return s.copyWith({.player = PlayerState{12, 40},
                                        .equippedSkills = SkillList{SkillType::lastStand}});
                   },
                   31},
        DamageCase{"lastStandAbove30Percent",
                   [](GameState s) {
                     return bank(s, 10).copyWith(
                         {.player = PlayerState{13, 40},
                          .equippedSkills = SkillList{SkillType::lastStand}});
                   },
                   10},
        DamageCase{"defensiveBossHalvesTheFirstHit",
                   [](GameState s) { return bank(s.copyWith({.enemy = boss(0)}), 12); }, 6},
        DamageCase{"defensiveBossIgnoresAHalvedTen",
                   [](GameState s) { return bank(s.copyWith({.enemy = boss(0)}), 10); }, 0},
        DamageCase{"defensiveBossIgnoresFiveLater",
                   [](GameState s) {
                     // The first hit is halved before the boss's threshold of 5 is applied, so 12
                     // deals 6 but 10 becomes 5 and deals nothing. With the first hit already
                     // taken there is no halving: a bank of 5 is ignored and 6 goes through whole.
                     return withFlags(bank(s.copyWith({.enemy = boss(0)}), 5),
                                      {.boss1FirstHitTaken = true});
                   },
                   0},
        DamageCase{"defensiveBossTakesSixLater",
                   [](GameState s) {
                     return withFlags(bank(s.copyWith({.enemy = boss(0)}), 6),
                                      {.boss1FirstHitTaken = true});
                   },
                   6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StopDefeatsEnemyTest, NeedsABankThatReachesTheEnemysHitPoints) {
  const GameState s = freshRun();  // 序盤A, 15 hit points
  EXPECT_TRUE(stopDefeatsEnemy(bank(s, 15), builtInBalance()));
  EXPECT_FALSE(stopDefeatsEnemy(bank(s, 14), builtInBalance()));
  EXPECT_FALSE(
      stopDefeatsEnemy(bank(s.copyWith({.enemy = s.enemy.copyWith(0)}), 0), builtInBalance()));
}

}  // namespace
}  // namespace saikoro::sim
