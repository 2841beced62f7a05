#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progress_helpers.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

ShopOffer itemOffer(ItemType item) {
  return ShopOffer{item, std::nullopt, itemName(item), findItemEntry(itemName(item))->price};
}

ShopOffer skillOffer(SkillType skill) {
  return ShopOffer{std::nullopt, skill, skillOf(skill).name, 35};
}

class ShopTest : public ProgressTest {
 protected:
  // Puts the player straight into an open shop on floor 2 with the given gold and offers, without
  // going through startShop and its draws.
  GameState shop(int gold, ShopOffers offers) const {
    return freshRun().copyWith(
        {.view = ViewState::shop, .floor = 2, .gold = gold, .shopOffers = std::move(offers)});
  }

  // Scripts a whole item pass that yields only `item`: one hit, then 199
  // tries that pick it again and are spent.
  void drawOnlyOneItem(ItemType item) {
    // With a single item ever drawn, the pass can't reach four offers, so only its limit of 200
    // tries ends it. A different limit would throw on an empty script or leave draws unused.
    for (int tries = 0; tries < 200; ++tries) {
      drawShopItems({item});
    }
  }
};

TEST_F(ShopTest, WeightedPickGoesToTheFirstKeyWhoseRunningSumReachesTheTarget) {
  struct Case {
    Weights weights;
    int drawn;
    std::string_view expected;
  };
  const Case cases[] = {
      {{{"A", 0.4}, {"B", 0.6}}, 0, "A"},
      {{{"A", 0.4}, {"B", 0.6}}, 400000, "A"},  // on the boundary: the earlier key
      {{{"A", 0.4}, {"B", 0.6}}, 400001, "B"},
      {{{"A", 0.4}, {"B", 0.6}}, 999999, "B"},
      {{{"A", 0.0}, {"B", 1.0}}, 0, "A"},  // weight 0 only on an exact hit
      {{{"A", 0.0}, {"B", 1.0}}, 1, "B"},
      {{{"A", 1.0}, {"B", 0.0}, {"C", 1.0}}, 500000, "A"},
      {{{"A", 1.0}, {"B", 0.0}, {"C", 1.0}}, 500001, "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    draws({c.drawn});
    EXPECT_EQ(c.weights.key(engine().pickWeighted(c.weights)), c.expected);
  }
}

TEST_F(ShopTest, OffersFourDifferentItemsAndSpendsTriesOnRepeats) {
  // Six draws for four offers: the second reroll token and the second doubler each use up a try
  // without filling a slot.
  drawShopItems({ItemType::rerollToken, ItemType::rerollToken, ItemType::doubler, ItemType::doubler,
                 ItemType::healPack, ItemType::purifier});
  EXPECT_EQ(engine().generateShopOffers(freshRun()),
            (ShopOffers{itemOffer(ItemType::rerollToken), itemOffer(ItemType::doubler),
                        itemOffer(ItemType::healPack), itemOffer(ItemType::purifier)}));
}

TEST_F(ShopTest, ArmourPlatingIsNotOfferedFromFiftyFiveMaximumHp) {
  // At a maximum of 54 the plating takes the first slot, and its second draw is rejected only as a
  // repeat, so five draws are enough.
  drawShopItems({ItemType::armorPlating, ItemType::safetyNet, ItemType::armorPlating,
                 ItemType::limitBreak, ItemType::allInSwitch});
  EXPECT_EQ(engine().generateShopOffers(freshRun().copyWith({.player = PlayerState{30, 54}})),
            (ShopOffers{itemOffer(ItemType::armorPlating), itemOffer(ItemType::safetyNet),
                        itemOffer(ItemType::limitBreak), itemOffer(ItemType::allInSwitch)}));

  // At 55 the plating can still be drawn, but both hits are spent without an offer. A sixth draw,
  // the heal pack, is needed to fill the fourth slot.
  drawShopItems({ItemType::armorPlating, ItemType::safetyNet, ItemType::armorPlating,
                 ItemType::limitBreak, ItemType::allInSwitch, ItemType::healPack});
  EXPECT_EQ(engine().generateShopOffers(freshRun().copyWith({.player = PlayerState{30, 55}})),
            (ShopOffers{itemOffer(ItemType::safetyNet), itemOffer(ItemType::limitBreak),
                        itemOffer(ItemType::allInSwitch), itemOffer(ItemType::healPack)}));
}

TEST_F(ShopTest, SkillsFillUpToTwoFreeSlotsAfterTheItemTriesRunOut) {
  const GameState state = freshRun().copyWith({.ownedSkills = SkillList{SkillType::safety}});
  // Not owned, in table order: lifeInsurance, littleExtra, lastStand, calculator.
  drawOnlyOneItem(ItemType::purifier);
  // Each skill slot takes a chance draw and, if that succeeds, an index into the skills not owned.
  // Both 0.1 and 0.29 succeed, and index 3 picks the calculator twice, so skills may repeat where
  // items may not. Three slots are free, but only two are tried.
  draws({0.1, 3, 0.29, 3});
  EXPECT_EQ(engine().generateShopOffers(state),
            (ShopOffers{itemOffer(ItemType::purifier), skillOffer(SkillType::calculator),
                        skillOffer(SkillType::calculator)}));

  drawOnlyOneItem(ItemType::purifier);
  // 0.3 is just too high, so no index is drawn for that slot. 0.0 succeeds and index 0 picks
  // lifeInsurance. The failed slot isn't tried again.
  draws({0.3, 0.0, 0});
  EXPECT_EQ(engine().generateShopOffers(state),
            (ShopOffers{itemOffer(ItemType::purifier), skillOffer(SkillType::lifeInsurance)}));
}

TEST_F(ShopTest, WithEverySkillOwnedNoSkillIsDrawn) {
  SkillList all;
  for (const Skill& skill : skills) {
    // pushed returns a new list, so the result has to be assigned back.
    all = all.pushed(skill.type);
  }
  // No chance draws are scripted after the items: with nothing left to sell, the skill pass must
  // not even ask for one, or the empty script would throw.
  drawOnlyOneItem(ItemType::healPack);
  EXPECT_EQ(engine().generateShopOffers(freshRun().copyWith({.ownedSkills = all})),
            (ShopOffers{itemOffer(ItemType::healPack)}));
}

TEST_F(ShopTest, OpeningTheShopDrawsOffersAndStartsTheVisitAfresh) {
  // Leftovers from an earlier visit and an event, which startShop has to clear: three rerolls and
  // a finished event state.
  const GameState before = freshRun().copyWith({.view = ViewState::reward,
                                                .floor = 4,
                                                .eventState = EventState{2, true},
                                                .shopRerollCount = 3});
  drawFullShop();
  const GameState opened = engine().startShop(before);
  EXPECT_EQ(opened.view, ViewState::shop);
  EXPECT_EQ(opened.shopOffers.size(), 4u);
  EXPECT_EQ(opened.shopRerollCount, 0);
  EXPECT_FALSE(opened.eventState.has_value());
  EXPECT_THAT(newLines(before, opened), ElementsAre("🛒 SHOP（FLOOR 4）: 4枠"));
}

TEST_F(ShopTest, BuyingAnItemPaysAndRemovesThatOffer) {
  const GameState before =
      shop(20, ShopOffers{itemOffer(ItemType::healPack), itemOffer(ItemType::doubler),
                          itemOffer(ItemType::purifier)});
  const GameState bought = engine().buy(before, 1);
  // 20 minus the doubler's price of 15. The offers on either side of it keep their order.
  EXPECT_EQ(bought.gold, 5);
  EXPECT_EQ(bought.inventory.get(ItemType::doubler), 1);
  EXPECT_EQ(bought.shopOffers,
            (ShopOffers{itemOffer(ItemType::healPack), itemOffer(ItemType::purifier)}));
  EXPECT_THAT(newLines(before, bought),
              ElementsAre("🛒 購入：倍化装置 -15G（残り: 5G）"));
}

TEST_F(ShopTest, BuyingOneOfTwoEqualOffersRemovesOnlyThatOne) {
  const GameState before =
      shop(100, ShopOffers{skillOffer(SkillType::calculator), skillOffer(SkillType::calculator),
                           itemOffer(ItemType::healPack)});
  // The offer is removed by position. Removing by equality would take the calculator at index 0 as
  // well.
  const GameState bought = engine().buy(before, 1);
  EXPECT_EQ(bought.shopOffers,
            (ShopOffers{skillOffer(SkillType::calculator), itemOffer(ItemType::healPack)}));
  EXPECT_EQ(bought.gold, 65);
}

TEST_F(ShopTest, ABoughtSkillIsEquippedWhileASlotIsFree) {
  const SkillList one{SkillType::safety};
  // One of two slots is in use, so the purchase both owns and equips the skill. The gold falls
  // from 40 to 5.
  const GameState roomy = shop(40, ShopOffers{skillOffer(SkillType::calculator)})
                              .copyWith({.equippedSkills = one, .ownedSkills = one});
  const GameState equipped = engine().buy(roomy, 0);
  EXPECT_EQ(equipped.equippedSkills, (SkillList{SkillType::safety, SkillType::calculator}));
  EXPECT_EQ(equipped.ownedSkills, (SkillList{SkillType::safety, SkillType::calculator}));
  EXPECT_THAT(newLines(roomy, equipped), ElementsAre("🛒 購入：計算者 -35G（残り: 5G）",
                                                     "✨ スキル自動装備：計算者（装備中: 2/2）"));

  const SkillList two{SkillType::safety, SkillType::lastStand};
  // Starts again from roomy, with its 40 gold and its offer intact, but with both slots taken. The
  // skill is then owned without being equipped.
  const GameState full = roomy.copyWith({.equippedSkills = two, .ownedSkills = two});
  const GameState owned = engine().buy(full, 0);
  EXPECT_EQ(owned.equippedSkills, two);
  EXPECT_EQ(owned.ownedSkills,
            (SkillList{SkillType::safety, SkillType::lastStand, SkillType::calculator}));
  EXPECT_THAT(newLines(full, owned), ElementsAre("🛒 購入：計算者 -35G（残り: 5G）",
                                                 "📦 スキル所持：計算者（装備枠満杯）"));
}

// The most skills a run can hold: the two skill offers of one shop may be
// the same skill, and a player may buy both, for every skill.
TEST_F(ShopTest, EverySkillCanBeBoughtTwice) {
  SkillList owned;
  for (const Skill& skill : skills) {
    if (skill.type != SkillType::calculator) {
      owned = owned.pushed(skill.type).pushed(skill.type);
    }
  }
  const GameState before =
      shop(100, ShopOffers{skillOffer(SkillType::calculator), skillOffer(SkillType::calculator)})
          .copyWith({.ownedSkills = owned});
  const GameState bought = engine().buy(engine().buy(before, 0), 0);
  EXPECT_EQ(bought.ownedSkills, owned.pushed(SkillType::calculator).pushed(SkillType::calculator));
  EXPECT_EQ(bought.ownedSkills.size(), kMaxSkillEntries);
}

TEST_F(ShopTest, APurchaseWithoutEnoughGoldOnlyLogsTheRefusal) {
  const GameState before = shop(2, ShopOffers{itemOffer(ItemType::healPack)});
  const GameState refused = engine().buy(before, 0);
  EXPECT_EQ(refused, before.withLine<LogMessage::tooLittleGold>(8));
  EXPECT_EQ(logLine(refused.log.back(), sourceLanguage()), "💸 お金が足りない（8G）");
}

TEST_F(ShopTest, APurchaseOutsideTheOffersOrTheShopChangesNothing) {
  const GameState open = shop(50, ShopOffers{itemOffer(ItemType::healPack)});
  // One index below the range and one just past the end of the single offer.
  EXPECT_EQ(engine().buy(open, -1), open);
  EXPECT_EQ(engine().buy(open, 1), open);
  // The index and the gold would do here; the view alone makes the purchase invalid.
  const GameState inBattle = open.copyWith({.view = ViewState::battle});
  EXPECT_EQ(engine().buy(inBattle, 0), inBattle);
}

TEST_F(ShopTest, RerollsCostOneThreeFiveAndTheNextVisitStartsAtOneAgain) {
  GameState state = shop(10, ShopOffers{itemOffer(ItemType::healPack)});
  const GameState opened = state;
  for (int cost : {1, 3, 5}) {
    drawFullShop();
    const GameState rerolled = engine().rerollShop(state);
    EXPECT_EQ(state.gold - rerolled.gold, cost);
    state = rerolled;
  }
  EXPECT_EQ(state.gold, 1);
  EXPECT_EQ(state.shopRerollCount, 3);
  EXPECT_EQ(state.shopOffers.size(), 4u);
  EXPECT_THAT(newLines(opened, state),
              ElementsAre("🔄 ショップをリロール（1G消費）", "🔄 ショップをリロール（3G消費）",
                          "🔄 ショップをリロール（5G消費）"));

  const GameState refused = engine().rerollShop(state);
  EXPECT_EQ(refused, state.withLine<LogMessage::rerollTooDear>(7));

  drawFullShop();
  const GameState nextVisit = engine().startShop(state.copyWith({.floor = 4}));
  drawFullShop();
  const GameState rerolled = engine().rerollShop(nextVisit);
  EXPECT_EQ(rerolled.gold, 0);
  EXPECT_EQ(logLine(rerolled.log.back(), sourceLanguage()), "🔄 ショップをリロール（1G消費）");
}

}  // namespace
}  // namespace saikoro
