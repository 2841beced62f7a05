// The exact lines under the shop's offers (and in the compendium), each
// against what the rule then does: the numbers a line shows are those the
// rules play by, and what it says happens happens.
#include "core/offer_rule_lines.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle_situations.hpp"
#include "core/engine.hpp"
#include "core/offers.hpp"
#include "core/rng.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::HasSubstr;

std::string itemLine(ItemType item) {
  return itemRuleLines(item, sourceLanguage()).at(0);
}

std::string skillLine(SkillType skill) {
  return skillRuleLines(skill, sourceLanguage()).at(0);
}

class OfferRuleLinesTest : public RuleTest {
 protected:
  // A battle at full health against an enemy of attack 10 that outlasts any
  // STOP, so every hit taken and dealt reads off the hit points.
  GameState fight() const { return freshRun().copyWith({.enemy = sturdyEnemy(10)}); }

  static int dealt(const GameState& before, const GameState& after) {
    return before.enemy.hp - after.enemy.hp;
  }
  static int taken(const GameState& before, const GameState& after) {
    return before.player.hp - after.player.hp;
  }
};

// A roll of 1 on the normal die: the first of its faces.
constexpr int kOne = 0;

TEST_F(OfferRuleLinesTest, TheDoublerDoublesTheStopAndRaisesOnlyTheHitAfterABustWhileArmed) {
  const GameState armed = withFlags(fight(), {.accumulatedDamage = 10, .doublerActive = true});
  const GameState stopped = engine().onStop(armed);
  draws({kOne});
  const GameState busted = engine().onRoll(armed);
  EXPECT_EQ(taken(armed, stopped), 10) << "a STOP disarms it before the enemy strikes";
  EXPECT_EQ(itemLine(ItemType::doubler),
            fmt::format("STOPのダメージ×{0}。副作用は倍化中にバーストした時だけ：その敵の攻撃×{1}",
                        dealt(armed, stopped) / 10.0, taken(armed, busted) / 10.0));
}

// After a 1, and at a pending death, the token gives back the hit points
// the last ROLL started with and rolls nothing.
TEST_F(OfferRuleLinesTest, TheRerollTokenRestoresTheHitPointsBeforeTheLastRollAndRollsNothing) {
  EXPECT_EQ(
      itemLine(ItemType::rerollToken),
      "1が出た後かHP 0で倒れた時に使える：最後のROLLの前のHP（最低1）に戻る。出目は振り直さない");
  for (const int hp : {30, 6}) {
    const GameState before = withItem(withHp(fight(), hp), ItemType::rerollToken, 1);
    draws({kOne});
    const GameState busted = engine().onRoll(before);
    EXPECT_EQ(busted.pendingDeath, hp <= 10);
    const GameState restored = engine().perform(busted, UseItem{ItemType::rerollToken});
    EXPECT_EQ(restored.player.hp, hp);
    EXPECT_FALSE(restored.pendingDeath);
    EXPECT_EQ(restored.battle.lastRoll, 1);
    EXPECT_EQ(restored.battle.accumulatedDamage, busted.battle.accumulatedDamage);
  }
}

TEST_F(OfferRuleLinesTest, TheSafetyNetIgnoresOneOneABattleAndTheTurnGoesOn) {
  EXPECT_EQ(itemLine(ItemType::safetyNet),
            "使った後に出た1をひとつ無視：BANKもターンも続く。1戦闘に1回まで");
  const GameState armed = withFlags(fight(), {.accumulatedDamage = 9, .safetyNetActive = true});
  draws({kOne, kOne});
  const GameState saved = engine().onRoll(armed);
  EXPECT_EQ(saved.battle.accumulatedDamage, 9);
  EXPECT_EQ(saved.player.hp, armed.player.hp);
  // A second net in the same battle is spent for nothing.
  const GameState again =
      engine().perform(withItem(saved, ItemType::safetyNet, 1), UseItem{ItemType::safetyNet});
  const GameState busted = engine().onRoll(again);
  EXPECT_EQ(busted.battle.accumulatedDamage, 0);
  EXPECT_EQ(taken(again, busted), 10);
}

// At the shown maximum the shop never lists the plating; just below it,
// it may.
TEST_F(OfferRuleLinesTest, TheArmorPlatingLeavesTheShopAtTheShownMaximum) {
  EXPECT_EQ(itemLine(ItemType::armorPlating),
            fmt::format("最大HPが{}以上だとショップに並ばない", kArmorPlatingMaxHpLimit));
  const auto offersPlating = [this](int maxHp, std::uint64_t seed) {
    const GameEngine shop(std::make_unique<DefaultRng>(seed), engine().preset());
    const ShopOffers offers =
        shop.generateShopOffers(withHp(freshRun(), maxHp, maxHp).copyWith({.floor = 2}));
    return std::any_of(offers.begin(), offers.end(), [](const ShopOffer& offer) {
      return offer.itemType == ItemType::armorPlating;
    });
  };
  bool belowOffers = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    EXPECT_FALSE(offersPlating(kArmorPlatingMaxHpLimit, seed)) << seed;
    belowOffers = belowOffers || offersPlating(kArmorPlatingMaxHpLimit - 1, seed);
  }
  EXPECT_TRUE(belowOffers);
}

// The purifier takes the debuff with the most turns left among those its
// line names, never a buff, and is refused with none.
TEST_F(OfferRuleLinesTest, ThePurifierTakesTheLongestOfTheDebuffsItNames) {
  const std::string line = itemLine(ItemType::purifier);
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    const GameState s =
        withItem(fight().copyWith({.battle = fight().battle.copyWith(
                                       {.effects = fight().battle.effects.set(effect, 2)})}),
                 ItemType::purifier, 1);
    const bool named = line.find(effectName(effect)) != std::string::npos;
    EXPECT_EQ(refusalOf(s, UseItem{ItemType::purifier}).has_value(), !named) << toString(effect);
    if (named) {
      EXPECT_EQ(engine().perform(s, UseItem{ItemType::purifier}).battle.effects.valueOr(effect, 0),
                0);
    }
  }
  const GameState two =
      fight().copyWith({.battle = fight().battle.copyWith(
                            {.effects = fight()
                                            .battle.effects.set(EventEffectType::warp, 2)
                                            .set(EventEffectType::vulnerable, 3)})});
  const GameState purified =
      engine().perform(withItem(two, ItemType::purifier, 1), UseItem{ItemType::purifier});
  EXPECT_EQ(purified.battle.effects.valueOr(EventEffectType::warp, 0), 2);
  EXPECT_EQ(purified.battle.effects.valueOr(EventEffectType::vulnerable, 0), 0);
  EXPECT_THAT(line, HasSubstr("残りターンが一番長いデバフ"));
}

TEST_F(OfferRuleLinesTest, LifeInsuranceTurnsOneOneABattleIntoAnotherFace) {
  EXPECT_EQ(skillLine(SkillType::lifeInsurance),
            "出た1を、1以外の面のどれかに変える（1戦闘に1回）");
  const GameState insured = withSkills(fight(), {SkillType::lifeInsurance});
  draws({kOne, 2, kOne});  // the third of the faces 2 … 6
  const GameState saved = engine().onRoll(insured);
  EXPECT_EQ(saved.battle.lastRoll, 4);
  EXPECT_EQ(saved.battle.accumulatedDamage, 4);
  EXPECT_EQ(engine().onRoll(saved).battle.accumulatedDamage, 0);
}

TEST_F(OfferRuleLinesTest, LittleExtraKeepsEveryRollOfTheBattleFromBusting) {
  EXPECT_EQ(skillLine(SkillType::littleExtra),
            "使った戦闘の残りのROLLすべてに効き、1が出てもバーストしない");
  GameState s =
      engine().perform(withSkills(fight(), {SkillType::littleExtra}), ActivateLittleExtra{});
  draws({kOne, kOne, kOne});
  for (int roll = 0; roll < 3; ++roll) {
    s = engine().onRoll(s);
  }
  EXPECT_EQ(s.battle.accumulatedDamage, 6);
  EXPECT_EQ(s.player.hp, 40);
}

// Safety: a STOP by the shown roll of the battle lowers the hits after it
// by the shown share; one roll later it does not.
TEST_F(OfferRuleLinesTest, SafetyLowersTheHitsAfterAStopByTheShownRoll) {
  const GameState safe = withSkills(fight(), {SkillType::safety});
  int hitAtTheLimit = 0;
  for (const int rolls : {kSafetyMaxRolls, kSafetyMaxRolls + 1}) {
    const GameState s = withFlags(safe, {.accumulatedDamage = 5, .rollCountThisBattle = rolls});
    const int hit = taken(s, engine().onStop(s));
    if (rolls == kSafetyMaxRolls) {
      hitAtTheLimit = hit;
    } else {
      EXPECT_EQ(hit, 10);
    }
  }
  EXPECT_EQ(skillLine(SkillType::safety),
            fmt::format("戦闘の{0}回目までのロールでSTOPすると、この戦闘の被ダメ{1}%",
                        kSafetyMaxRolls, (hitAtTheLimit - 10) * 10));
}

// Last stand: at the shown share of the maximum the STOP and the enemy's
// hit are raised by the shown factors; one hit point above, neither.
TEST_F(OfferRuleLinesTest, LastStandRaisesBothWaysAtTheShownShare) {
  const int atTheShare = 40 * kLastStandHpPercent / 100;
  const auto stopAt = [this](int hp) {
    const GameState s = withFlags(withHp(withSkills(fight(), {SkillType::lastStand}), hp),
                                  {.accumulatedDamage = 10});
    const GameState after = engine().onStop(s);
    return std::pair{dealt(s, after), taken(s, after)};
  };
  EXPECT_EQ(stopAt(atTheShare + 1), (std::pair{10, 10}));
  const auto [dealtAtShare, takenAtShare] = stopAt(atTheShare);
  EXPECT_EQ(skillLine(SkillType::lastStand),
            fmt::format("HPが最大HPの{0}%以下の間：STOPのダメージ×{1}、敵の攻撃×{2}",
                        kLastStandHpPercent, dealtAtShare / 10.0, takenAtShare / 10.0));
}

// The face the calculator shows before the 4th roll is the face that roll
// gives: it draws nothing of its own.
TEST_F(OfferRuleLinesTest, TheCalculatorsFaceIsTheNextRolls) {
  EXPECT_EQ(skillLine(SkillType::calculator), "表示された出目が、そのまま次のROLLの出目になる");
  const GameState s =
      withFlags(withSkills(fight(), {SkillType::calculator}), {.rollCountThisBattle = 2});
  // A 2, then the face shown: a 5; that roll, the 4th, shows the 5th's.
  draws({1, 4, 0});
  const GameState shown = engine().onRoll(s);
  EXPECT_THAT(newLines(s, shown).back(), HasSubstr("次の出目は 5"));
  EXPECT_EQ(engine().onRoll(shown).battle.lastRoll, 5);
}

}  // namespace
}  // namespace saikoro
