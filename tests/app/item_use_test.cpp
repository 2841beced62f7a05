#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

class ItemUseTest : public ControllerTest {
 protected:
  // Reads 0 for an item the inventory has no entry for.
  int count(ItemType item) const { return state().inventory.valueOr(item, 0); }
};

TEST_F(ItemUseTest, OutsideBattleNothingHappens) {
  give(ItemType::healPack, 1);
  // The heal pack is held and the turn unused, so the view is what stops the use.
  setUp({.view = ViewState::shop});
  const GameState before = state();
  game->dispatch(UseItem{ItemType::healPack});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(state(), before);
}

TEST_F(ItemUseTest, WithNoneHeldNothingHappens) {
  const GameState before = state();
  game->dispatch(UseItem{ItemType::healPack});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(state(), before);
}

TEST_F(ItemUseTest, ASecondItemInOneTurnIsRefusedWithALine) {
  give(ItemType::healPack, 2);
  // At 20 of 40 HP a heal would show, so the unchanged HP below means that the refusal came before
  // the effect. The count of 2 shows that nothing was spent either.
  setUp({.player = PlayerState{20, 40}, .usedItemThisTurn = true});
  game->dispatch(UseItem{ItemType::healPack});
  EXPECT_THAT(recorder.events, ElementsAre("publish"));
  EXPECT_EQ(lastLine(), "⛔ このターンはもうアイテムを使えない");
  EXPECT_EQ(count(ItemType::healPack), 2);
  EXPECT_EQ(state().player.hp, 20);
}

// One step: the item spent and its effect in one published state, so the
// run is saved and tallied once.
TEST_F(ItemUseTest, TheItemIsSpentAndActsInOnePublishedState) {
  give(ItemType::healPack, 2);
  setUp({.player = PlayerState{20, 40}});
  std::vector<GameState> published;
  game->subscribe([&](const GameState&, const GameState& next, const std::optional<Action>&) {
    published.push_back(next);
  });

  game->dispatch(UseItem{ItemType::healPack});
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].inventory.get(ItemType::healPack), 1);
  EXPECT_TRUE(published[0].usedItemThisTurn);
  EXPECT_EQ(published[0].player.hp, 30);
  EXPECT_EQ(logLine(published[0].log.back(), sourceLanguage()), "💊 回復パック：HP+10");
}

struct HitPointCase {
  const char* name;
  ItemType item;
  // Current HP first, then maximum HP, here and in `after`.
  PlayerState before;
  PlayerState after;
  const char* line;
};

// Builds on ItemUseTest for count(); WithParamInterface adds the parameter without a second Test
// base.
class ItemHitPointsTest : public ItemUseTest, public ::testing::WithParamInterface<HitPointCase> {};

TEST_P(ItemHitPointsTest, ChangesHitPointsWithinTheirLimits) {
  const HitPointCase& c = GetParam();
  give(c.item, 1);
  setUp({.player = c.before});
  game->dispatch(UseItem{c.item});
  EXPECT_EQ(state().player, c.after);
  EXPECT_EQ(lastLine(), c.line);
  EXPECT_EQ(count(c.item), 0);
  // Checked for the case that ends at 0 HP: paying with HP does not end the battle or leave a
  // death pending.
  EXPECT_EQ(state().view, ViewState::battle);
  EXPECT_FALSE(state().pendingDeath);
}

// HP never passes the maximum: a heal at 40 of 40 stays at 40, though its line still says +10.
// Lowering the maximum from 40 to 35 pulls HP down with it, and at 5 of 5 both stop at 1 instead
// of 0. The all-in cost stops at 0, so 8 - 10 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemHitPointsTest,
    ::testing::Values(
        HitPointCase{
            "HealPackAtFullHp", ItemType::healPack, {40, 40}, {40, 40}, "💊 回復パック：HP+10"},
        HitPointCase{"HealPack", ItemType::healPack, {25, 40}, {35, 40}, "💊 回復パック：HP+10"},
        HitPointCase{"ArmorAtFullHp",
                     ItemType::armorPlating,
                     {40, 40},
                     {45, 45},
                     "🛡 増設装甲：最大HP+5（HPも+5）"},
        HitPointCase{"ArmorWhenHurt",
                     ItemType::armorPlating,
                     {30, 40},
                     {35, 45},
                     "🛡 増設装甲：最大HP+5（HPも+5）"},
        HitPointCase{"LimitBreak",
                     ItemType::limitBreak,
                     {40, 40},
                     {35, 35},
                     "🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）"},
        HitPointCase{"LimitBreakAtMaxHp5",
                     ItemType::limitBreak,
                     {5, 5},
                     {1, 1},
                     "🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）"},
        HitPointCase{"AllIn",
                     ItemType::allInSwitch,
                     {25, 40},
                     {15, 40},
                     "🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない"},
        HitPointCase{"AllInAt8HpLeavesZeroWithoutDeath",
                     ItemType::allInSwitch,
                     {8, 40},
                     {0, 40},
                     "🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemUseTest, ArmingItemsSetTheirFlags) {
  give(ItemType::safetyNet, 1);
  game->dispatch(UseItem{ItemType::safetyNet});
  EXPECT_TRUE(state().battle.safetyNetActive);
  EXPECT_EQ(lastLine(), "🛡 セーフティネット：戦闘で最初の「1」を無視");

  // The use above marked the turn as used; unless that is cleared, the next item would be refused.
  setUp({.usedItemThisTurn = false});
  give(ItemType::doubler, 1);
  game->dispatch(UseItem{ItemType::doubler});
  EXPECT_TRUE(state().battle.doublerActive);
  // Kept whole: clang-format would split the wide text.
  // clang-format off
  const std::string doublerLine = "🧰 倍化装置：次に止めた時のダメージ×2（次の敵ターン被ダメ+50%）";
  // clang-format on
  EXPECT_EQ(lastLine(), doublerLine);

  setUp({.usedItemThisTurn = false});
  // Starts from a limit break already used up, to show that a new one clears the consumed flag and
  // can work again. The safety net in the next test behaves the other way.
  setUpFlags({.limitBreakConsumed = true});
  give(ItemType::limitBreak, 1);
  game->dispatch(UseItem{ItemType::limitBreak});
  EXPECT_TRUE(state().battle.limitBreakActive);
  EXPECT_FALSE(state().battle.limitBreakConsumed);

  setUp({.usedItemThisTurn = false});
  give(ItemType::allInSwitch, 1);
  game->dispatch(UseItem{ItemType::allInSwitch});
  EXPECT_TRUE(state().battle.allInActive);
}

TEST_F(ItemUseTest, ASecondSafetyNetAfterTheFirstCaughtAOneStaysConsumed) {
  setUpFlags({.safetyNetActive = true, .safetyNetConsumed = true});
  give(ItemType::safetyNet, 1);
  game->dispatch(UseItem{ItemType::safetyNet});
  EXPECT_TRUE(state().battle.safetyNetActive);
  // The net protects once per battle: a second one is spent and its active flag is set, but the
  // consumed flag is kept.
  EXPECT_TRUE(state().battle.safetyNetConsumed);
  EXPECT_EQ(count(ItemType::safetyNet), 0);
}

// The purifier is shown spent before it acts; without a debuff to remove the
// controller publishes only the refusal's line.
TEST_F(ItemUseTest, PurifierRemovesADebuffOrIsRefusedUnspent) {
  setUpFlags({.effects = Effects{{EventEffectType::vulnerable, 2}}});
  // Two are given so that the first use leaves one for the refused second use, whose count must
  // then stay at 1.
  give(ItemType::purifier, 2);
  game->dispatch(UseItem{ItemType::purifier});
  EXPECT_EQ(lastLine(), "🧼 浄化装置：脆弱を解除");
  EXPECT_TRUE(state().battle.effects.empty());
  EXPECT_EQ(count(ItemType::purifier), 1);

  setUp({.usedItemThisTurn = false});
  game->dispatch(UseItem{ItemType::purifier});
  EXPECT_EQ(lastLine(), "🧼 浄化装置：解除できるデバフなし");
  EXPECT_EQ(count(ItemType::purifier), 1);
  // The refusal leaves the turn free, so another item can still be used.
  EXPECT_FALSE(state().usedItemThisTurn);
}

struct TokenRefusal {
  const char* name;
  // Empty stands for no roll yet, and in the next field for no HP recorded.
  std::optional<int> lastRoll;
  std::optional<int> hpBeforeTurn;
  const char* line;
};

class RerollTokenRefusalTest : public ItemUseTest,
                               public ::testing::WithParamInterface<TokenRefusal> {};

TEST_P(RerollTokenRefusalTest, LogsItsLineAndStaysSpent) {
  const TokenRefusal& c = GetParam();
  setUpFlags({.lastRoll = c.lastRoll, .hpBeforeTurn = c.hpBeforeTurn});
  setUp({.player = PlayerState{25, 40}});
  give(ItemType::rerollToken, 1);
  game->dispatch(UseItem{ItemType::rerollToken});
  EXPECT_THAT(recorder.events, ElementsAre("publish", "music battle"));
  EXPECT_EQ(lastLine(), c.line);
  EXPECT_EQ(count(ItemType::rerollToken), 0);
  EXPECT_TRUE(state().usedItemThisTurn);
  EXPECT_EQ(state().player.hp, 25);
}

// The cases fail one condition at a time: no roll at all, then a roll of 3 despite a recorded HP
// of 30, then a roll of 1 with no HP to go back to.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RerollTokenRefusalTest,
    ::testing::Values(
        TokenRefusal{"BeforeTheFirstRoll", std::nullopt, std::nullopt,
                     "🎟 再振りトークン：まだロールしていません"},
        TokenRefusal{"AfterARollOfThree", 3, 30,
                     "🎟 再振りトークン：出目が「1」の時のみ使用可能"},
        TokenRefusal{"WithoutARecordedHp", 1, std::nullopt,
                     "🎟 再振りトークン：使用できません（HP記録なし）"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemUseTest, RerollTokenUndoesABustAndFreesTheTurnForAnotherItem) {
  setUp({.player = PlayerState{23, 40}});
  // The player had 30 HP before the turn and a roll of 1 brought it down to 23; the token needs
  // both the roll and the recorded HP.
  setUpFlags({.lastRoll = 1, .hpBeforeTurn = 30});
  give(ItemType::rerollToken, 1);
  give(ItemType::healPack, 1);

  game->dispatch(UseItem{ItemType::rerollToken});
  EXPECT_EQ(state().player.hp, 30);
  // The record is used up with the rescue, so the same HP cannot be restored a second time from
  // it.
  EXPECT_FALSE(state().battle.hpBeforeTurn.has_value());
  EXPECT_FALSE(state().usedItemThisTurn);
  EXPECT_EQ(
      lastLine(),
      "🎟 再振りトークン：「1」で受けたダメージを無効化！HP回復 → 30");

  // No reset of the turn here, on purpose: the heal from 30 to 40 works only because the token
  // freed the turn.
  game->dispatch(UseItem{ItemType::healPack});
  EXPECT_EQ(state().player.hp, 40);
}

struct RescueCase {
  const char* name;
  int hpBeforeTurn;
  int maxHp;
  // The recorded HP held between 1 and the maximum.
  int restored;
};

class RerollTokenRescueTest : public ItemUseTest,
                              public ::testing::WithParamInterface<RescueCase> {};

// After a STOP the last roll is cleared; a pending death skips that check.
TEST_P(RerollTokenRescueTest, RestoresTheRecordedHpAndClearsThePendingDeath) {
  const RescueCase& c = GetParam();
  setUp({.player = PlayerState{0, c.maxHp}, .pendingDeath = true});
  setUpFlags({.hpBeforeTurn = c.hpBeforeTurn, .clearLastRoll = true});
  // Two tokens, so that the one left over shows the token was spent even though the turn counts as
  // unused again.
  give(ItemType::rerollToken, 2);

  game->dispatch(UseItem{ItemType::rerollToken});
  EXPECT_EQ(state().player.hp, c.restored);
  EXPECT_FALSE(state().pendingDeath);
  EXPECT_FALSE(state().usedItemThisTurn);
  EXPECT_EQ(state().view, ViewState::battle);
  EXPECT_EQ(count(ItemType::rerollToken), 1);
}

// A record of 12 comes back as it is. A record of 0 is raised to 1, or the rescued player would
// still be dead, and 40 is cut to 35 when the maximum has dropped to that.
INSTANTIATE_TEST_SUITE_P(Rescues, RerollTokenRescueTest,
                         ::testing::Values(RescueCase{"RecordedHp", 12, 40, 12},
                                           RescueCase{"AtLeastOne", 0, 40, 1},
                                           RescueCase{"AtMostMaxHp", 40, 35, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saikoro
