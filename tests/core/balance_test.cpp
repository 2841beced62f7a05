// The balance an engine is given: its rules read that balance, while an
// engine beside it plays by the game's own.
#include "core/balance.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "rule_fixture.hpp"

namespace saikoro {
namespace {

class BalanceTest : public RuleTest {
 protected:
  static GameState facingBoss1(const GameState& fresh, const Balance& balance, int bank) {
    const GameState s = fresh.copyWith({.enemy = *enemyById("boss1", balance)});
    return s.copyWith(
        {.battle = s.battle.copyWith({.accumulatedDamage = bank, .boss1FirstHitTaken = true})});
  }
};

TEST_F(BalanceTest, AnEngineReadsTheBalanceItIsGivenAndAnotherTheGamesOwn) {
  Balance changed;
  changed.bosses[0].hp = 30;
  changed.bossAbilities[0].guard->threshold = 2;
  const GameEngine changedEngine(std::make_unique<ScriptedRng>(), dicePresets[0], 0,
                                 std::make_shared<const BalanceTables>(changed));
  const Balance& given = changedEngine.balance();
  EXPECT_EQ(enemyById("boss1", given)->hp, 30);
  EXPECT_EQ(stopHit(facingBoss1(freshRun(), given, 4), given).dealt, 4);
  // The enemy survives the nullified hit and strikes back: nothing is drawn.
  const std::vector<std::string> lines =
      logLines(changedEngine.onStop(facingBoss1(freshRun(), given, 2)).log, sourceLanguage());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "🛡️ 防御型能力：2以下のダメージ無効"),
            lines.end());

  const Balance& own = engine().balance();
  EXPECT_EQ(enemyById("boss1", own)->hp, 55);
  EXPECT_EQ(stopHit(facingBoss1(freshRun(), own, 4), own).dealt, 0);
}

// What a boss does is its row's: the jamming boss given a guard instead
// guards and lets the die roll freely.
TEST_F(BalanceTest, ABossDoesWhatItsAbilitysRowSays) {
  Balance changed;
  changed.bossAbilities[2] = {.enemyId = "boss3", .guard = DamageGuard{1.0, 6}};
  const GameEngine changedEngine(
      std::make_unique<ScriptedRng>(std::initializer_list<ScriptedRng::Draw>{4}), dicePresets[0], 0,
      std::make_shared<const BalanceTables>(changed));
  const Balance& given = changedEngine.balance();
  const GameState fresh = freshRun();
  const GameState facing = fresh.copyWith({.enemy = *enemyById("boss3", given)});
  const GameState banked =
      facing.copyWith({.battle = facing.battle.copyWith({.accumulatedDamage = 6})});
  EXPECT_EQ(stopHit(banked, given).dealt, 0);
  EXPECT_EQ(stopHit(banked, engine().balance()).dealt, 6);
  EXPECT_FALSE(fixedNextFace(facing, given));
  EXPECT_EQ(fixedNextFace(facing, engine().balance()), 1);
  EXPECT_EQ(changedEngine.onRoll(facing).battle.lastRoll, 5);
}

// The shop draws from the weights of the engine's balance, and charges its
// prices.
TEST(BalanceOfTheShop, OffersByTheWeightsAndPricesOfTheEnginesBalance) {
  Balance changed;
  for (ShopRow& row : changed.shopRows) {
    row.categoryWeight = row.category == "調整" ? 1.0 : 0.0;
  }
  changed.itemPrices[static_cast<std::size_t>(ItemType::purifier)] = 3;
  auto rng = std::make_unique<ScriptedRng>();
  for (int tries = 0; tries < 200; ++tries) {
    rng->pushInt(500000);
    rng->pushInt(500000);
  }
  rng->pushDouble(0.9);  // no skill offer in the two free slots
  rng->pushDouble(0.9);
  ScriptedRng& draws = *rng;
  const GameEngine engine(std::move(rng), dicePresets[0], 0,
                          std::make_shared<const BalanceTables>(changed));
  const ShopOffers offers =
      engine.generateShopOffers(initialState(engine.preset(), engine.balance()));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].itemType, ItemType::purifier);
  EXPECT_EQ(offers[0].price, 3);
  EXPECT_EQ(draws.remaining(), 0u);
}

}  // namespace
}  // namespace saikoro
