// A choice's exact outcome as the event view shows it, against what the
// rules do with the choice, including what the choice's own texts leave out
// (the altar's warp is two more 1s for three turns).
#include "core/event_outcome.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "battle_situations.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EventEffectType;

class EventOutcomeTest : public RuleTest {
 protected:
  GameState atEvent(int event, PlayerState player = PlayerState{30, 40}) const {
    return freshRun().copyWith({.view = ViewState::event,
                                .floor = 3,
                                .gold = 12,
                                .player = player,
                                .eventState = EventState{event, false}});
  }
};

TEST_F(EventOutcomeTest, TheAltarsPowerAddsFocusAndTwoOnesForThreeTurns) {
  const EventChoiceOutcome outcome = eventChoiceOutcome(atEvent(0), engine().preset(), 0);
  EXPECT_THAT(outcome.effects, ElementsAre(std::pair{E::warp, 3}, std::pair{E::focus, 3}));
  EXPECT_EQ(std::lround(outcome.oneChanceBefore * 100), 17);
  EXPECT_EQ(std::lround(outcome.oneChanceAfter * 100), 38);  // 3 of 8 faces
  EXPECT_EQ(outcome.goldAfter, outcome.goldBefore);
  EXPECT_EQ(outcome.playerAfter, outcome.playerBefore);
}

TEST_F(EventOutcomeTest, GoldItemsAndHitPointsAreThoseTheChoiceGives) {
  const DicePreset& preset = engine().preset();
  const EventChoiceOutcome contract = eventChoiceOutcome(atEvent(2), preset, 0);
  EXPECT_THAT(contract.items, ElementsAre(std::pair{ItemType::allInSwitch, 1}));
  EXPECT_EQ(contract.playerAfter, (PlayerState{20, 40}));
  const EventChoiceOutcome loosened = eventChoiceOutcome(atEvent(2), preset, 1);
  EXPECT_EQ(loosened.playerAfter, (PlayerState{30, 35}));
  // The spring's heal stops at the maximum.
  EXPECT_EQ(eventChoiceOutcome(atEvent(4, PlayerState{36, 40}), preset, 0).playerAfter,
            (PlayerState{40, 40}));
  const EventChoiceOutcome sold = eventChoiceOutcome(atEvent(4), preset, 2);
  EXPECT_EQ(sold.goldAfter, 22);
  EXPECT_THAT(sold.effects, ElementsAre(std::pair{E::inconsistency, 3}));
  const EventChoiceOutcome nothing = eventChoiceOutcome(atEvent(2), preset, 2);
  EXPECT_THAT(nothing.items, IsEmpty());
  EXPECT_THAT(nothing.effects, IsEmpty());
  EXPECT_EQ(nothing.goldAfter, 12);
}

// Foresight is gained only while it does not run: the outcome says so.
TEST_F(EventOutcomeTest, ForesightAlreadyRunningAddsNothing) {
  const DicePreset& preset = engine().preset();
  EXPECT_THAT(eventChoiceOutcome(atEvent(1), preset, 0).effects,
              ElementsAre(std::pair{E::foresight, 3}));
  const GameState foreseeing =
      withFlags(atEvent(1), {.effects = Effects{{E::foresight, 2}}, .foresightNext = 4});
  EXPECT_THAT(eventChoiceOutcome(foreseeing, preset, 0).effects, IsEmpty());
}

}  // namespace
}  // namespace saikoro
