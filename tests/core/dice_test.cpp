#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle_situations.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using DiceTest = RuleTest;

TEST_F(DiceTest, FacesForRollStartFromThePresetOrTheBoostedDie) {
  const GameState fresh = freshRun();
  EXPECT_THAT(engine().facesForRoll(fresh), ElementsAre(1, 2, 3, 4, 5, 6));

  const DiceState die{6, DieFaces{1, 3, 3, 4, 5, 5}, Boosts{{1, 2}, {5, 1}}, "stable"};
  EXPECT_THAT(die.getEffectiveFaces(), ElementsAre(1, 5, 3, 4, 5, 6));
  EXPECT_THAT(engine().facesForRoll(fresh.copyWith({.diceState = die})),
              ElementsAre(1, 5, 3, 4, 5, 6));
}

TEST_F(DiceTest, WarpAndInconsistencyAddOnesInThatOrder) {
  struct Case {
    Effects effects;
    std::vector<int> faces;
  };
  // Warp adds two 1s and inconsistency three, however many turns are left: warp at 2 still adds
  // two, giving five with inconsistency. A count of 0 adds none.
  const Case cases[] = {
      {Effects{{EventEffectType::warp, 1}}, {1, 2, 3, 4, 5, 6, 1, 1}},
      {Effects{{EventEffectType::inconsistency, 3}}, {1, 2, 3, 4, 5, 6, 1, 1, 1}},
      {Effects{{EventEffectType::inconsistency, 1}, {EventEffectType::warp, 2}},
       {1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1}},
      {Effects{{EventEffectType::warp, 0}, {EventEffectType::focus, 2}}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    const GameState s = withFlags(freshRun(), {.effects = c.effects});
    EXPECT_THAT(engine().facesForRoll(s), ElementsAreArray(c.faces));
  }
}

TEST_F(DiceTest, HasEffectNeedsACountAboveZero) {
  const GameState s = withFlags(
      freshRun(), {.effects = Effects{{EventEffectType::warp, 0}, {EventEffectType::focus, 1}}});
  EXPECT_FALSE(hasEffect(s, EventEffectType::warp));
  EXPECT_TRUE(hasEffect(s, EventEffectType::focus));
  EXPECT_FALSE(hasEffect(s, EventEffectType::blessing));
}

TEST_F(DiceTest, RollFaceTakesTheDrawnPosition) {
  draws({10, 0});
  // Six 6s, then the five 1s that warp and inconsistency add.
  const DiceState sixes{6, DieFaces{6, 6, 6, 6, 6, 6}, {}, "normal"};
  const GameState warped = withFlags(
      freshRun().copyWith({.diceState = sixes}),
      {.effects = Effects{{EventEffectType::warp, 1}, {EventEffectType::inconsistency, 1}}});
  EXPECT_EQ(engine().rollFace(RollFaces(warped, engine().preset())), 1);
  const DiceState twoFaces{2, DieFaces{4, 9}, {}, "normal"};
  EXPECT_EQ(
      engine().rollFace(RollFaces(freshRun().copyWith({.diceState = twoFaces}), engine().preset())),
      4);
}

TEST_F(DiceTest, ForesightStopsAtTheFirstFaceOtherThanOne) {
  // The two 0s each land on face 1 and are passed over; position 4 holds the 5.
  draws({0, 0, 4});
  EXPECT_EQ(engine().rollForesightNext(freshRun()), 5);
}

TEST_F(DiceTest, ForesightTakesTheThirteenthDrawAfterTwelveOnes) {
  const GameState s = withFlags(freshRun(), {.effects = Effects{{EventEffectType::warp, 1}}});
  for (int i = 0; i < 12; ++i) {
    draws({6 + i % 2});  // the two faces of 1 that warp adds
  }
  // Position 7 is a 1 as well, yet it is accepted: after twelve redraws the next face counts
  // whatever it is, so the search always ends.
  draws({7});
  EXPECT_EQ(engine().rollForesightNext(s), 1);

  for (int i = 0; i < 12; ++i) {
    draws({0});
  }
  draws({5});
  EXPECT_EQ(engine().rollForesightNext(s), 6);
}

}  // namespace
}  // namespace saikoro
