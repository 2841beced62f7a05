#include "sim/policy.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "sim/cautious_policy.hpp"
#include "sim/threshold_policy.hpp"
#include "sim_fixture.hpp"

namespace saikoro::sim {
namespace {

// text goes to makePolicy, and name is what the built policy calls itself. The two can differ,
// since a default is spelled out: "cautious" comes back as "cautious:0.2".
struct PolicyTextCase {
  const char* text;
  const char* name;  // null: refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PolicyTextCase; a failing case then shows its text instead of raw bytes.
void PrintTo(const PolicyTextCase& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

class MakePolicyTest : public ::testing::TestWithParam<PolicyTextCase> {};

TEST_P(MakePolicyTest, ReadsTheCommandLineSpelling) {
  const auto policy = makePolicy(GetParam().text);
  if (GetParam().name == nullptr) {
    EXPECT_EQ(policy, nullptr);
  } else {
    // An assertion rather than an expectation, because the next line dereferences policy.
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->name(), GetParam().name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Specs, MakePolicyTest,
    ::testing::Values(
        PolicyTextCase{"threshold:15", "threshold:15"},
        PolicyTextCase{"threshold:1", "threshold:1"}, PolicyTextCase{"threshold:0", nullptr},
        PolicyTextCase{"threshold:", nullptr}, PolicyTextCase{"threshold", nullptr},
        PolicyTextCase{"threshold:12x", nullptr}, PolicyTextCase{"cautious", "cautious:0.2"},
        PolicyTextCase{"cautious:0.35", "cautious:0.35"}, PolicyTextCase{"cautious:1.5", nullptr},
        PolicyTextCase{"cautious:-0.1", nullptr}, PolicyTextCase{"random", "random"},
        PolicyTextCase{"random:3", nullptr}, PolicyTextCase{"expert", "expert"},
        PolicyTextCase{"expert:1", nullptr}, PolicyTextCase{"greedy", nullptr},
        PolicyTextCase{"", nullptr}));

// A deliberate player's decisions, one situation at a time.
class DecisionTest : public ::testing::Test {
 protected:
  Action decide(const Policy& policy, const GameState& s, int preset = 0) {
    const GameEngine engine = lookingEngine(preset);
    return policy.decide(s, engine, m_rng, m_odds);
  }
  Action threshold15(const GameState& s, int preset = 0) {
    return decide(ThresholdPolicy(15), s, preset);
  }

  // In battle against the mid-boss of floor 3 (40 hit points), no item used.
  static GameState longFight(int preset = 0, int bankAmount = 0) {
    // The banks these tests pass in stay below the enemy's 40 hit points, so a Stop here comes
    // from the policy's own limit and not from a bank that already wins.
    const GameState s = freshRun(preset).copyWith({.enemy = midBoss(0)});
    return withFlags(s, {.accumulatedDamage = bankAmount});
  }

  // Returns a copy, so one base state can serve several expectations with different items.
  static GameState holding(const GameState& s, ItemType item, int count = 1) {
    return s.copyWith({.inventory = s.inventory.set(item, count)});
  }

  ScriptedRng m_rng;  // the deliberate players draw nothing
  TurnOddsStore m_odds;
};

// The limit is inclusive: 14 rolls on and 15 stops. The last line shows that the limit is the
// constructor's number and not a fixed 15.
TEST_F(DecisionTest, ThresholdStopsOnceTheBankReachesK) {
  EXPECT_EQ(threshold15(longFight(0, 14)), Action(Roll{}));
  EXPECT_EQ(threshold15(longFight(0, 15)), Action(Stop{}));
  EXPECT_EQ(decide(ThresholdPolicy(4), longFight(0, 4)), Action(Stop{}));
}

// A bank of 6 is far from 15, but it covers the 6 hit points the enemy has left, so another roll
// could gain nothing and might lose the bank.
TEST_F(DecisionTest, ThresholdStopsBelowKWhenTheBankWins) {
  const GameState s = freshRun();  // 序盤A with 15 hit points
  EXPECT_EQ(
      threshold15(withFlags(s.copyWith({.enemy = s.enemy.copyWith(6)}), {.accumulatedDamage = 6})),
      Action(Stop{}));
}

// Both banks, 30 and 20, are past the limit of 15 and would stop if a bust were possible. Neither
// reaches the enemy's 40 hit points, so the rule for a winning bank does not interfere.
TEST_F(DecisionTest, ThresholdRollsOnWhileNoRollCanBust) {
  EXPECT_EQ(threshold15(longFight(4, 30), 4), Action(Roll{}));  // six 6s
  EXPECT_EQ(threshold15(withFlags(longFight(0, 20), {.littleExtraActive = true})), Action(Roll{}));
}

// With the default limit of 0.2, a chance of 1/6 (about 0.17) rolls on even with 30 banked, while
// 3/6 and 3/8 (0.375) stop with 1 or 2 banked. Lowering the limit to 0.1 makes the same 1/6 too
// much.
TEST_F(DecisionTest, CautiousStopsWhenABustIsTooLikely) {
  const CautiousPolicy cautious;                                    // above 0.2
  EXPECT_EQ(decide(cautious, longFight(0, 30)), Action(Roll{}));    // 1 in 6
  EXPECT_EQ(decide(cautious, longFight(3, 1), 3), Action(Stop{}));  // 3 in 6
  EXPECT_EQ(decide(cautious, withEffect(longFight(0, 2), EventEffectType::warp, 2)),
            Action(Stop{}));  // 3 in 8
  EXPECT_EQ(decide(CautiousPolicy(0.1), longFight(0, 1)), Action(Stop{}));
}

// Preset 3 busts 3 times in 6, far over a limit of 0.0, yet with nothing banked a stop would end
// the turn for no damage.
TEST_F(DecisionTest, NoStopWithAnEmptyBank) {
  EXPECT_EQ(decide(CautiousPolicy(0.0), longFight(3, 0), 3), Action(Roll{}));
}

// The answer to a pending death comes before the choice between Roll and Stop; the empty bank
// would otherwise mean a Roll.
TEST_F(DecisionTest, APendingDeathSpendsTheRerollTokenOrGivesUp) {
  const GameState dying =
      longFight().copyWith({.player = PlayerState{0, 40}, .pendingDeath = true});
  EXPECT_EQ(threshold15(dying), Action(AcceptDeath{}));
  EXPECT_EQ(threshold15(holding(dying, ItemType::rerollToken)),
            Action(UseItem{ItemType::rerollToken}));
}

// The safety net appears three times: used when free, held back once an item was used this turn,
// and held back while a net is already active.
TEST_F(DecisionTest, UsesOneItemATurnWhereItHelps) {
  const GameState fresh = freshRun();
  EXPECT_EQ(threshold15(holding(fresh, ItemType::safetyNet)), Action(UseItem{ItemType::safetyNet}));
  EXPECT_EQ(threshold15(holding(fresh, ItemType::safetyNet).copyWith({.usedItemThisTurn = true})),
            Action(Roll{}));
  EXPECT_EQ(threshold15(holding(withFlags(fresh, {.safetyNetActive = true}), ItemType::safetyNet)),
            Action(Roll{}));
  EXPECT_EQ(threshold15(holding(fresh, ItemType::armorPlating)),
            Action(UseItem{ItemType::armorPlating}));
  EXPECT_EQ(threshold15(holding(fresh, ItemType::purifier)), Action(Roll{}));
  // A doubler waits for a strong enemy and the start of a turn.
  EXPECT_EQ(threshold15(holding(fresh, ItemType::doubler)), Action(Roll{}));
  // Same item, two banks: at 0 the turn is just starting and the doubler is used, at 3 the turn is
  // under way and it is kept.
  EXPECT_EQ(threshold15(holding(longFight(), ItemType::doubler)),
            Action(UseItem{ItemType::doubler}));
  EXPECT_EQ(threshold15(holding(longFight(0, 3), ItemType::doubler)), Action(Roll{}));
}

// Two hits of 5 take 10, so 10 hit points call for the pack and 11 do not. 8 of 15 is within two
// hits as well, yet the pack is kept: only 7 hit points are missing there, against 30 in the first
// case.
TEST_F(DecisionTest, HealsWhenTwoHitsCouldKill) {
  const GameState hurt = holding(freshRun(), ItemType::healPack);  // enemy attack 5
  EXPECT_EQ(threshold15(hurt.copyWith({.player = PlayerState{10, 40}})),
            Action(UseItem{ItemType::healPack}));
  EXPECT_EQ(threshold15(hurt.copyWith({.player = PlayerState{11, 40}})), Action(Roll{}));
  EXPECT_EQ(threshold15(hurt.copyWith({.player = PlayerState{8, 15}})), Action(Roll{}));
}

// A skill without a cooldown entry counts as ready and is switched on before the roll; an entry of
// 1 is enough to hold it back.
TEST_F(DecisionTest, TheLittleExtraGoesOnAsSoonAsItIsReady) {
  const GameState s = freshRun().copyWith({.equippedSkills = SkillList{SkillType::littleExtra}});
  EXPECT_EQ(threshold15(s), Action(ActivateLittleExtra{}));
  EXPECT_EQ(
      threshold15(s.copyWith({.skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 1}}})),
      Action(Roll{}));
}

// SelectReward names a choice by its index, so the order of choices is part of what a test
// expects. The player is at full health unless a test says otherwise.
GameState atReward(const GameState& s, RewardChoices choices, PlayerState player = {40, 40}) {
  return s.copyWith({.view = ViewState::reward, .player = player, .pendingRewardChoices = choices});
}

RewardChoice choice(RewardChoiceType type, std::optional<SkillType> skill = std::nullopt) {
  return RewardChoice{type, "", std::nullopt, skill};
}

// Safety at index 1 beats calculator at index 0. Two equipped skills fill the slots, which leaves
// the skip at index 2. For the die against healing, 24 of 40 (60%) still takes the die and 23 of
// 40 heals.
TEST_F(DecisionTest, RewardsPreferANewSkillThenTheDieUnlessHurt) {
  const RewardChoices skillsOffered{choice(RewardChoiceType::skill, SkillType::calculator),
                                    choice(RewardChoiceType::skill, SkillType::safety),
                                    choice(RewardChoiceType::skipReward)};
  const GameState s = freshRun();
  EXPECT_EQ(threshold15(atReward(s, skillsOffered)), Action(SelectReward{1}));
  const GameState full =
      s.copyWith({.equippedSkills = SkillList{SkillType::lifeInsurance, SkillType::lastStand}});
  EXPECT_EQ(threshold15(atReward(full, skillsOffered)), Action(SelectReward{2}));

  const RewardChoices growth{choice(RewardChoiceType::diceEvolution),
                             choice(RewardChoiceType::hpRecover)};
  EXPECT_EQ(threshold15(atReward(s, growth, {24, 40})), Action(SelectReward{0}));
  EXPECT_EQ(threshold15(atReward(s, growth, {23, 40})), Action(SelectReward{1}));
}

ShopOffer item(ItemType type, int price) {
  return ShopOffer{type, std::nullopt, itemName(type), price};
}

GameState inShop(const GameState& s, int gold, ShopOffers offers) {
  return s.copyWith({.view = ViewState::shop, .gold = gold, .shopOffers = offers});
}

// The expectations walk down the ranking: the token first, then the net once a token is held, then
// the heal pack when 9 gold cannot pay 10. 7 gold is below the cheapest price of 8. The purifier
// alone is left even with 99 gold, so being affordable is not enough.
TEST_F(DecisionTest, TheShopBuysTheMostWantedAffordableOffer) {
  const ShopOffers offers{item(ItemType::purifier, 12), item(ItemType::healPack, 8),
                          item(ItemType::safetyNet, 10), item(ItemType::rerollToken, 8)};
  const GameState s = freshRun();
  EXPECT_EQ(threshold15(inShop(s, 30, offers)), Action(Buy{3}));
  EXPECT_EQ(threshold15(inShop(holding(s, ItemType::rerollToken), 30, offers)), Action(Buy{2}));
  EXPECT_EQ(threshold15(inShop(holding(s, ItemType::rerollToken), 9, offers)), Action(Buy{1}));
  EXPECT_EQ(threshold15(inShop(s, 7, offers)), Action(LeaveShop{}));
  EXPECT_EQ(threshold15(inShop(s, 99, {item(ItemType::purifier, 12)})), Action(LeaveShop{}));
}

// 50 gold pays for any one offer, so rank decides: safety before calculator, and a skill before
// the item. With both slots taken, the item at index 2 is what remains.
TEST_F(DecisionTest, TheShopBuysTheBestSkillOnlyWhileASlotIsFree) {
  const ShopOffers offers{ShopOffer{std::nullopt, SkillType::calculator, "計算者", 35},
                          ShopOffer{std::nullopt, SkillType::safety, "ご安全に", 35},
                          item(ItemType::limitBreak, 15)};
  const GameState s = freshRun().copyWith({.equippedSkills = SkillList{SkillType::lastStand}});
  EXPECT_EQ(threshold15(inShop(s, 50, offers)), Action(Buy{1}));
  const GameState full =
      s.copyWith({.equippedSkills = SkillList{SkillType::lastStand, SkillType::lifeInsurance}});
  EXPECT_EQ(threshold15(inShop(full, 50, offers)), Action(Buy{2}));
}

// PickEvent carries the index of an option. Of the five events tried, the last is also tried hurt,
// and the pick changes from 1 at 40 of 40 to 0 at 30 of 40.
TEST_F(DecisionTest, EventsAndTheBossPreparationFollowTheirHabits) {
  const GameState s = freshRun();
  auto atEvent = [&](int index, PlayerState player) {
    return s.copyWith(
        {.view = ViewState::event, .player = player, .eventState = EventState{index, false}});
  };
  const PlayerState healthy{40, 40};
  EXPECT_EQ(threshold15(atEvent(0, healthy)), Action(PickEvent{1}));
  EXPECT_EQ(threshold15(atEvent(1, healthy)), Action(PickEvent{0}));
  EXPECT_EQ(threshold15(atEvent(2, healthy)), Action(PickEvent{2}));
  EXPECT_EQ(threshold15(atEvent(3, healthy)), Action(PickEvent{0}));
  EXPECT_EQ(threshold15(atEvent(4, healthy)), Action(PickEvent{1}));
  EXPECT_EQ(threshold15(atEvent(4, {30, 40})), Action(PickEvent{0}));

  auto atBossPrep = [&](PlayerState player, int gold) {
    return s.copyWith({.view = ViewState::bossPrep, .gold = gold, .player = player});
  };
  // The switch lies between 27 of 40 (67.5%), which heals, and 28 of 40 (70%), which shops. With 7
  // gold the shop is passed over even at full health.
  EXPECT_EQ(threshold15(atBossPrep({27, 40}, 50)), Action(BossHeal{}));
  EXPECT_EQ(threshold15(atBossPrep({28, 40}, 50)), Action(BossShop{}));
  EXPECT_EQ(threshold15(atBossPrep({40, 40}, 7)), Action(BossHeal{}));
}

// The winner stands second in the first pair and first in the second, so a policy that went by
// position would fail one of them.
TEST_F(DecisionTest, TheStartingSkillIsTheBetterRanked) {
  const ThresholdPolicy policy(15);
  EXPECT_EQ(policy.pickStartingSkill({SkillType::calculator, SkillType::safety}, m_rng),
            SkillType::safety);
  EXPECT_EQ(policy.pickStartingSkill({SkillType::lifeInsurance, SkillType::littleExtra}, m_rng),
            SkillType::lifeInsurance);
}

}  // namespace
}  // namespace saikoro::sim
