#include "sim/turn_odds.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace saikoro::sim {
namespace {

constexpr double kBonus = 0.1;

TEST(TurnOddsTest, ADieWithoutOnesAlwaysWins) {
  TurnOdds odds({6, 6, 6}, kBonus);
  EXPECT_DOUBLE_EQ(odds.worth(50, 0, 0), odds.wonWith(0));
  EXPECT_DOUBLE_EQ(odds.worth(50, 0, 3), 1.0 + 3 * kBonus);
}

TEST(TurnOddsTest, ABankThatKillsIsAWin) {
  TurnOdds odds({1, 2}, kBonus);
  EXPECT_DOUBLE_EQ(odds.worth(5, 5, 2), odds.wonWith(2));
  EXPECT_DOUBLE_EQ(odds.worth(5, 0, -1), 0.0);  // already dead
}

// A coin of 1 and 2 against an enemy that needs 2 points: each ROLL is a
// bust or the kill.
TEST(TurnOddsTest, WorksTheOddsOutTurnByTurn) {
  TurnOdds odds({2, 1}, kBonus);
  const double lastChance = 0.5 * odds.wonWith(0);
  EXPECT_DOUBLE_EQ(odds.worth(2, 0, 0), lastChance);
  EXPECT_DOUBLE_EQ(odds.worth(2, 0, 1), 0.5 * lastChance + 0.5 * odds.wonWith(1));
}

// Needing 4 with a bank of 2 on the coin: a STOP leaves 2 to go with one
// attack fewer, a ROLL kills or busts; with no attack to spare only the ROLL
// can win.
TEST(TurnOddsTest, TakesTheBetterOfRollAndStop) {
  TurnOdds odds({1, 2}, kBonus);
  EXPECT_DOUBLE_EQ(odds.worth(4, 2, 0), 0.5 * odds.wonWith(0));
  const double stop = odds.worth(2, 0, 0);
  const double roll = 0.5 * odds.worth(4, 0, 0) + 0.5 * odds.wonWith(1);
  EXPECT_DOUBLE_EQ(odds.worth(4, 2, 1), std::max(stop, roll));
}

TEST(TurnOddsTest, TheStoreKeepsOneOddsPerDie) {
  TurnOddsStore store;
  TurnOdds& first = store.oddsFor({3, 1, 2}, kBonus);
  EXPECT_EQ(&store.oddsFor({1, 2, 3}, kBonus), &first);
  EXPECT_NE(&store.oddsFor({1, 2, 4}, kBonus), &first);
  EXPECT_NE(&store.oddsFor({1, 2, 3}, 2 * kBonus), &first);
  // Another player's store works the same die out for itself.
  TurnOddsStore other;
  TurnOdds& own = other.oddsFor({1, 2, 3}, kBonus);
  EXPECT_NE(&own, &first);
  EXPECT_DOUBLE_EQ(own.worth(9, 2, 3), first.worth(9, 2, 3));
}

// The odds handed out stay where they are while the store takes in other
// dice; when it is full it forgets the die asked for longest ago.
TEST(TurnOddsTest, TheStoreForgetsTheDieAskedForLongestAgo) {
  TurnOddsStore store;
  TurnOdds& first = store.oddsFor({1, 2}, kBonus);
  store.oddsFor({1, 3}, kBonus);
  const double worth = first.worth(7, 0, 2);
  for (int face = 4; face < 2 + static_cast<int>(TurnOddsStore::kKeptDice); ++face) {
    store.oddsFor({1, face}, kBonus);
  }
  EXPECT_EQ(&store.oddsFor({2, 1}, kBonus), &first);  // full; asked for again
  store.oddsFor({1, 100}, kBonus);
  EXPECT_FALSE(store.keeps({1, 3}, kBonus));
  EXPECT_TRUE(store.keeps({1, 2}, kBonus));
  EXPECT_TRUE(store.keeps({1, 4}, kBonus));
  EXPECT_TRUE(store.keeps({1, 100}, kBonus));
  EXPECT_EQ(&store.oddsFor({1, 2}, kBonus), &first);
  EXPECT_DOUBLE_EQ(first.worth(7, 0, 2), worth);
}

// Worked out in steps as larger needs are asked for, the odds are those of a
// die worked out at once.
TEST(TurnOddsTest, GrowingTheOddsKeepsWhatWasWorkedOut) {
  const std::vector<int> faces{1, 2, 3, 5, 8, 13};
  TurnOdds stepwise(faces, kBonus);
  for (int needed = 2; needed <= 40; needed += 7) {
    stepwise.worth(needed, 0, 4);
  }
  TurnOdds atOnce(faces, kBonus);
  atOnce.worth(40, 0, 0);
  for (int needed = 1; needed <= 40; ++needed) {
    for (int bank = 0; bank < needed; bank += 3) {
      for (int hits = 0; hits <= TurnOdds::kMaxHits; hits += 4) {
        ASSERT_EQ(stepwise.worth(needed, bank, hits), atOnce.worth(needed, bank, hits))
            << needed << " " << bank << " " << hits;
      }
    }
  }
}

}  // namespace
}  // namespace saikoro::sim
