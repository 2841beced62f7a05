// The purifier removes the debuff with the most turns left (ties in the
// effects' order) and is refused, unspent, while no debuff runs.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/offers.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

struct PurifierCase {
  const char* name;
  Effects before;
  Effects after;
  std::string line;
  // Each case starts with 2, so 1 means the purifier was spent and 2 means it was refused; the
  // last check of the test derives the used-item flag from this as well.
  int purifiersLeft;
};

void PrintTo(const PurifierCase& c, std::ostream* out) {
  *out << c.name;
}

// RuleTest already brings the GoogleTest fixture base, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class Purifier : public RuleTest, public ::testing::WithParamInterface<PurifierCase> {};

TEST_P(Purifier, RemovesTheLongestDebuffOrIsRefusedUnspent) {
  const PurifierCase& c = GetParam();
  const GameState fresh = freshRun();
  const GameState s = fresh.copyWith({.battle = fresh.battle.copyWith({.effects = c.before}),
                                      .inventory = fresh.inventory.set(ItemType::purifier, 2)});
  const GameState after = engine().perform(s, UseItem{ItemType::purifier});
  EXPECT_EQ(after.battle.effects, c.after);
  EXPECT_EQ(after.log.size(), s.log.size() + 1);
  EXPECT_EQ(logLine(after.log.back(), sourceLanguage()), c.line);
  EXPECT_EQ(after.inventory.valueOr(ItemType::purifier, 0), c.purifiersLeft);
  // A refused use leaves the turn's item use free.
  EXPECT_EQ(after.usedItemThisTurn, c.purifiersLeft == 1);
}

using E = EventEffectType;

// In the tie case focus has the most turns, 5, but is passed over because it is no debuff.
// Inconsistency and warp both have 2, and warp is the one removed although it is written second
// here. The buffsOnly case shows that several running effects are not enough when none of them is
// a debuff.
INSTANTIATE_TEST_SUITE_P(
    Cases, Purifier,
    ::testing::Values(PurifierCase{"oneDebuff", Effects{{E::vulnerable, 2}}, Effects{},
                                   "🧼 浄化装置：脆弱を解除", 1},
                      PurifierCase{"theLongerOfTwo", Effects{{E::warp, 1}, {E::recoil, 3}},
                                   Effects{{E::warp, 1}}, "🧼 浄化装置：反動を解除", 1},
                      PurifierCase{"aTieGoesToTheEarlierEffect",
                                   Effects{{E::inconsistency, 2}, {E::focus, 5}, {E::warp, 2}},
                                   Effects{{E::inconsistency, 2}, {E::focus, 5}},
                                   "🧼 浄化装置：歪みを解除", 1},
                      PurifierCase{"buffsOnly",
                                   Effects{{E::foresight, 2}, {E::focus, 3}, {E::blessing, 1}},
                                   Effects{{E::foresight, 2}, {E::focus, 3}, {E::blessing, 1}},
                                   "🧼 浄化装置：解除できるデバフなし", 2},
                      PurifierCase{"noEffect", Effects{}, Effects{},
                                   "🧼 浄化装置：解除できるデバフなし", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PurifierOffer, OnlyWhileADebuffRuns) {
  const GameState fresh = initialState(dicePresets[0], builtInBalance());
  const GameState held = fresh.copyWith({.inventory = fresh.inventory.set(ItemType::purifier, 1)});
  EXPECT_EQ(withheldReason(held, UseItem{ItemType::purifier}), "解除できるデバフなし");
  const GameState warped =
      held.copyWith({.battle = held.battle.copyWith({.effects = Effects{{E::warp, 1}}})});
  EXPECT_TRUE(isOffered(warped, UseItem{ItemType::purifier}));
}

}  // namespace
}  // namespace saikoro
