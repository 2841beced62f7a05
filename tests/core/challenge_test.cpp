#include "core/challenge.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/balance.hpp"
#include "core/engine.hpp"
#include "core/initial_state.hpp"
#include "core/log_text.hpp"
#include "core/rng.hpp"

namespace saikoro {
namespace {

TEST(ChallengeTest, EachLevelAddsItsStepToThoseBelow) {
  constexpr ChallengeSteps steps{{{ChallengeChange::enemyHp, 10},
                                  {ChallengeChange::enemyAttack, 2},
                                  {ChallengeChange::enemyHp, 5},
                                  {ChallengeChange::startingHp, 4},
                                  {ChallengeChange::bossHp, 20},
                                  {ChallengeChange::battleGold, 25},
                                  {ChallengeChange::shopPrices, 3},
                                  {ChallengeChange::enemyAttack, 1},
                                  {ChallengeChange::bossHp, 5},
                                  {ChallengeChange::battleGold, 25}}};
  EXPECT_EQ(challengeRules(0, steps), ChallengeRules{});
  EXPECT_EQ(challengeRules(3, steps), (ChallengeRules{.enemyHpPercent = 15, .enemyAttack = 2}));
  EXPECT_EQ(challengeRules(10, steps), (ChallengeRules{.enemyHpPercent = 15,
                                                       .bossHpPercent = 25,
                                                       .enemyAttack = 3,
                                                       .startingHpLoss = 4,
                                                       .goldLossPercent = 50,
                                                       .priceRise = 3}));
}

TEST(ChallengeTest, EveryStepIsOneLineWithItsNumber) {
  EXPECT_EQ(challengeStepText({ChallengeChange::enemyHp, 20}, sourceLanguage()), "敵のHP +20%");
  EXPECT_EQ(challengeStepText({ChallengeChange::enemyAttack, 2}, sourceLanguage()), "敵の攻撃 +2");
  EXPECT_EQ(challengeStepText({ChallengeChange::shopPrices, 5}, sourceLanguage()),
            "ショップの価格 +5G");
}

TEST(ChallengeTest, ALockedLevelIsRefusedWithWhatOpensIt) {
  EXPECT_EQ(lockedLevelRefusal(0, 0, sourceLanguage()), std::nullopt);
  EXPECT_EQ(lockedLevelRefusal(4, 4, sourceLanguage()), std::nullopt);
  EXPECT_EQ(lockedLevelRefusal(5, 4, sourceLanguage()),
            "挑戦レベル5は未解放：レベル4で勝利すると解放");
  EXPECT_EQ(lockedLevelRefusal(1, 0, sourceLanguage()),
            "挑戦レベル1は未解放：レベル0で勝利すると解放");
  EXPECT_EQ(lockedLevelRefusal(11, 10, sourceLanguage()), "挑戦レベルは0〜10");
  EXPECT_EQ(lockedLevelRefusal(-1, 10, sourceLanguage()), "挑戦レベルは0〜10");
}

// A ladder of six steps, each of its own kind, played at its top.
class LadderTopTest : public ::testing::Test {
 protected:
  static Balance ladder() {
    Balance b;
    b.challengeSteps = ChallengeSteps{{{ChallengeChange::enemyHp, 20},
                                       {ChallengeChange::bossHp, 50},
                                       {ChallengeChange::enemyAttack, 3},
                                       {ChallengeChange::startingHp, 10},
                                       {ChallengeChange::battleGold, 50},
                                       {ChallengeChange::shopPrices, 4}}};
    return b;
  }

  GameEngine engineAt(int level, std::unique_ptr<Rng> rng = std::make_unique<ScriptedRng>()) {
    return GameEngine(std::move(rng), dicePresets[0], level,
                      std::make_shared<const BalanceTables>(ladder()));
  }
};

TEST_F(LadderTopTest, TheRunStartsWeakerAgainstAStrongerEnemy) {
  const GameEngine engine = engineAt(6);
  const GameState s = initialState(engine.preset(), engine.balance(), engine.challenge());
  EXPECT_EQ(s.player, (PlayerState{30, 30}));
  EXPECT_EQ(s.enemy.hp, 18);  // 15 + 20%
  EXPECT_EQ(s.enemy.maxHp, 18);
  EXPECT_EQ(s.enemy.attack, 8);
  // The mid-boss takes the bosses' share on top: 40 + 70%.
  const EnemyState m1 = engine.enemyForFloor(3);
  EXPECT_EQ(m1.hp, 68);
  EXPECT_EQ(m1.attack, 12);
}

TEST_F(LadderTopTest, AWonBattlePaysLessAndTheShopAsksMore) {
  auto rng = std::make_unique<ScriptedRng>();
  rng->pushDouble(0.5);   // bonus drop chance
  rng->pushDouble(0.99);  // no drop
  rng->pushDouble(0.5);   // the reward choice
  const GameEngine engine = engineAt(6, std::move(rng));
  const GameState s = initialState(engine.preset(), engine.balance(), engine.challenge());
  const GameState won =
      engine.perform(s.copyWith({.battle = s.battle.copyWith({.accumulatedDamage = 18})}), Stop{});
  EXPECT_EQ(won.gold, 6);  // 12 − 50%
  EXPECT_EQ(logLine(won.log[won.log.size() - 2], sourceLanguage()), "💰 報酬：6G獲得（所持: 6G）");

  const GameEngine shop = engineAt(6, std::make_unique<DefaultRng>(3));
  for (const ShopOffer& offer : shop.generateShopOffers(s)) {
    const int price =
        offer.itemType ? itemSpecs[static_cast<std::size_t>(*offer.itemType)].price : 35;
    EXPECT_EQ(offer.price, price + 4) << offer.name;
  }
}

TEST_F(LadderTopTest, EachLevelHasOnlyTheStepsUpToIt) {
  const GameEngine second = engineAt(2);
  EXPECT_EQ(second.challenge(), (ChallengeRules{.enemyHpPercent = 20, .bossHpPercent = 50}));
  EXPECT_EQ(second.enemyForFloor(1).attack, 5);
}

TEST(ChallengeLevelZeroTest, IsTheGameAsItIs) {
  const GameEngine engine(std::make_unique<ScriptedRng>(), dicePresets[0], 0);
  EXPECT_EQ(engine.challenge(), ChallengeRules{});
  EXPECT_EQ(initialState(engine.preset(), engine.balance(), engine.challenge()),
            initialState(engine.preset(), engine.balance()));
}

}  // namespace
}  // namespace saikoro
