// The balance in force: the rules read another balance while one is put in
// force, and the game's own again once it goes.
#include "core/balance.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "rule_fixture.hpp"

namespace saikoro {
namespace {

class BalanceTest : public RuleTest {
 protected:
  GameState facingBoss1(int bank) const {
    const GameState s = freshRun().copyWith({.enemy = *enemyById("boss1")});
    return s.copyWith(
        {.battle = s.battle.copyWith({.accumulatedDamage = bank, .boss1FirstHitTaken = true})});
  }
};

TEST_F(BalanceTest, TheRulesReadTheBalanceInForceAndTheGamesOwnAfterIt) {
  Balance changed;
  changed.bosses[0].hp = 30;
  changed.bossAbilities.boss1Threshold = 2;
  {
    const BalanceInForce inForce(changed);
    EXPECT_EQ(enemyById("boss1")->hp, 30);
    EXPECT_EQ(stopHit(facingBoss1(4)).dealt, 4);
    // The enemy survives the nullified hit and strikes back: nothing is drawn.
    const RunLog log = engine().onStop(facingBoss1(2)).log;
    EXPECT_NE(
        std::find(log.begin(), log.end(), "🛡️ 防御型能力：2以下のダメージ無効"),
        log.end());
  }
  EXPECT_EQ(enemyById("boss1")->hp, 55);
  EXPECT_EQ(stopHit(facingBoss1(4)).dealt, 0);
}

// The shop draws from the weights of the balance in force, and charges its
// prices.
TEST_F(BalanceTest, TheShopOffersByTheWeightsAndPricesInForce) {
  Balance changed;
  for (ShopRow& row : changed.shopRows) {
    row.categoryWeight = row.category == "調整" ? 1.0 : 0.0;
  }
  changed.itemPrices[static_cast<std::size_t>(ItemType::purifier)] = 3;
  const BalanceInForce inForce(changed);
  for (int tries = 0; tries < 200; ++tries) {
    draws({500000, 500000});
  }
  draws({0.9, 0.9});  // no skill offer in the two free slots
  const ShopOffers offers = engine().generateShopOffers(freshRun());
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].itemType, ItemType::purifier);
  EXPECT_EQ(offers[0].price, 3);
}

}  // namespace
}  // namespace saikoro
