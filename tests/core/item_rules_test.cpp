#include <gtest/gtest.h>

#include <functional>

#include "core/initial_state.hpp"
#include "core/items.hpp"
#include "core/log_text.hpp"

namespace saikoro {
namespace {

// A fresh battle with 30 of 40 hit points.
GameState hurt() {
  const GameState s = initialState(dicePresets[0], builtInBalance());
  return s.copyWith({.player = PlayerState{30, 40}});
}

struct ItemCase {
  ItemType item;
  // Built from the state before, so a case spells out just the differences.
  std::function<GameState(const GameState&)> expected;  // from the state before
  std::string line;
};

void PrintTo(const ItemCase& c, std::ostream* out) {
  *out << toString(c.item);
}

class ItemRules : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemRules, EachItemActsInOneStep) {
  const ItemCase& c = GetParam();
  const GameState before = hurt();
  GameState after = before;
  applyItem(after, c.item);
  EXPECT_EQ(after.copyWith({.log = before.log}), c.expected(before));
  ASSERT_EQ(after.log.size(), before.log.size() + 1);
  EXPECT_EQ(logLine(after.log.back(), sourceLanguage()), c.line);
}

// Copies the battle's present flags before changing some, so the others keep their values.
GameState withFlags(const GameState& s, const BattleFlagsChanges& changes) {
  return s.copyWith({.battle = s.battle.copyWith(changes)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemRules,
    ::testing::Values(
        ItemCase{ItemType::safetyNet,
                 [](const GameState& s) { return withFlags(s, {.safetyNetActive = true}); },
                 "🛡 セーフティネット：戦闘で最初の「1」を無視"},
        ItemCase{
            ItemType::doubler,
            [](const GameState& s) { return withFlags(s, {.doublerActive = true}); },
            "🧰 倍化装置：次に止めた時のダメージ×2（次の敵ターン被ダメ+50%）"},
        ItemCase{ItemType::limitBreak,
                 [](const GameState& s) {
                   // The maximum falls from 40 to 35, and the 30 hit points stay because they
                   // still fit under it.
                   return withFlags(s, {.limitBreakActive = true, .limitBreakConsumed = false})
                       .copyWith({.player = PlayerState{30, 35}});
                 },
                 "🚀 限界突破：このターン1が出ても追加ロール（MaxHP-5）"},
        ItemCase{
            ItemType::allInSwitch,
            [](const GameState& s) {
              return withFlags(s, {.allInActive = true}).copyWith({.player = PlayerState{20, 40}});
            },
            "🎰 全賭けスイッチ：HP-10、バーストでも蓄積が0にならない"},
        ItemCase{ItemType::healPack,
                 [](const GameState& s) {
                   // 30 + 10 lands exactly on the maximum of 40, so the cap is not exercised here.
                   return s.copyWith({.player = PlayerState{40, 40}});
                 },
                 "💊 回復パック：HP+10"},
        ItemCase{ItemType::armorPlating,
                 [](const GameState& s) {
                   // Both numbers rise by 5, which keeps the 10 missing hit points missing.
                   return s.copyWith({.player = PlayerState{35, 45}});
                 },
                 "🛡 増設装甲：最大HP+5（HPも+5）"},
        ItemCase{ItemType::rerollToken, [](const GameState& s) { return s; },
                 "🎟 再振りトークン：まだロールしていません"}),
    [](const auto& info) { return std::string(toString(info.param.item)); });

TEST(ItemRulesSpend, SpendingTakesOneItemAndTheTurnsUse) {
  const GameState s = hurt().copyWith({.inventory = hurt().inventory.set(ItemType::healPack, 2)});
  GameState spent = s;
  spendItem(spent, ItemType::healPack);
  EXPECT_EQ(spent.inventory.valueOr(ItemType::healPack, 0), 1);
  EXPECT_TRUE(spent.usedItemThisTurn);
  EXPECT_EQ(spent.log, s.log);
}

}  // namespace
}  // namespace saikoro
