#include "core/offers.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/reward_choices.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

GameState freshRun() {
  return initialState(dicePresets[0], builtInBalance());
}

// The prices 8 and 15 lie on either side of the 10 gold some tests pass, which buys the first
// offer and not the second. The reroll count sets the reroll's price: nothing at 0, 3 gold at 1.
GameState inShop(int gold, int rerolls = 0) {
  const GameState s = freshRun();
  return s.copyWith({.view = ViewState::shop,
                     .gold = gold,
                     .shopOffers = ShopOffers{{ItemType::healPack, std::nullopt, "回復パック", 8},
                                              {ItemType::doubler, std::nullopt, "倍化装置", 15}},
                     .shopRerollCount = rerolls});
}

TEST(Offers, AFreshBattleOffersRollOnly) {
  EXPECT_THAT(offeredActions(freshRun()), ElementsAre(Action(Roll{})));
}

TEST(Offers, ABattleOffersStopWithABankTheHeldItemsAndTheReadyLittleExtra) {
  const GameState s = freshRun().copyWith(
      {.battle = freshRun().battle.copyWith(
           {.accumulatedDamage = 4, .effects = Effects{{EventEffectType::warp, 2}}}),
       .inventory = freshRun().inventory.set(ItemType::doubler, 1),
       .equippedSkills = SkillList{SkillType::littleExtra}});
  EXPECT_THAT(offeredActions(s),
              ElementsAre(Action(Roll{}), Action(Stop{}), Action(UseItem{ItemType::doubler}),
                          Action(ActivateLittleExtra{}),
                          Action(ShowEffectDescription{EventEffectType::warp})));
}

TEST(Offers, TheShopOffersWhatTheGoldBuysTheRerollAndTheWayOut) {
  EXPECT_THAT(offeredActions(inShop(10)),
              ElementsAre(Action(Buy{0}), Action(RerollShop{}), Action(LeaveShop{})));
  EXPECT_THAT(offeredActions(inShop(0)), ElementsAre(Action(RerollShop{}), Action(LeaveShop{})));
}

TEST(Offers, NothingIsOfferedOnceTheRunHasEnded) {
  EXPECT_TRUE(offeredActions(freshRun().copyWith({.view = ViewState::runEnd})).empty());
}

// The screens' refusal texts come from the same answers.
TEST(Offers, WithheldItemsAndSkillsSayWhy) {
  const GameState s = freshRun().copyWith(
      {.inventory = freshRun().inventory.set(ItemType::healPack, 1), .usedItemThisTurn = true});
  // Two obstacles apply to the doubler, none held and an item already used this turn; the empty
  // stock is the one named.
  EXPECT_EQ(withheldReason(s, UseItem{ItemType::doubler}), "所持数が0です");
  EXPECT_EQ(withheldReason(s, UseItem{ItemType::healPack}), "このターンは既にアイテムを使用済み");
  // Pending death outranks the used item, which still holds in this state.
  EXPECT_EQ(withheldReason(s.copyWith({.pendingDeath = true}), UseItem{ItemType::healPack}),
            "死亡時は再振りトークンのみ使用可能");
  EXPECT_EQ(withheldReason(s, ActivateLittleExtra{}), "装備されていません");
  EXPECT_EQ(
      withheldReason(s.copyWith({.equippedSkills = SkillList{SkillType::littleExtra},
                                 .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 2}}}),
                     ActivateLittleExtra{}),
      "クールダウン中（残り2戦闘）");
}

struct RefusalCase {
  const char* name;
  std::function<GameState()> state;
  Action action;
  std::optional<std::string> line;  // absent: refused silently
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, AreSilentOrLogOneLine) {
  const RefusalCase& c = GetParam();
  const std::optional<Refusal> refusal = refusalOf(c.state(), c.action);
  ASSERT_TRUE(refusal.has_value());
  ASSERT_EQ(refusal->line.has_value(), c.line.has_value());
  if (c.line) {
    EXPECT_EQ(logLine(*refusal->line, sourceLanguage()), *c.line);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"rollOutsideABattle", [] { return inShop(5); }, Roll{}, std::nullopt},
        RefusalCase{"buyTooDear", [] { return inShop(10); }, Buy{1}, "💸 お金が足りない（15G）"},
        RefusalCase{"buyPastTheOffers", [] { return inShop(99); }, Buy{2}, std::nullopt},
        RefusalCase{"rerollTooDear", [] { return inShop(2, 1); }, RerollShop{},
                    "⛔ リロールに3G必要（所持金不足）"},
        RefusalCase{"bossHealInABattle", freshRun, BossHeal{}, std::nullopt},
        RefusalCase{"aSecondItem",
                    [] {
                      return freshRun().copyWith(
                          {.inventory = freshRun().inventory.set(ItemType::healPack, 1),
                           .usedItemThisTurn = true});
                    },
                    UseItem{ItemType::healPack}, "⛔ このターンはもうアイテムを使えない"},
        RefusalCase{"anItemNotHeld", freshRun, UseItem{ItemType::healPack}, std::nullopt},
        RefusalCase{"noDeathPending", freshRun, AcceptDeath{}, std::nullopt},
        RefusalCase{"noSkills", freshRun, SetInitialSkills{}, std::nullopt},
        RefusalCase{"aStartingSkillTwice", freshRun,
                    SetInitialSkills{{SkillType::safety, SkillType::calculator, SkillType::safety}},
                    std::nullopt},
        RefusalCase{"aRewardNotOffered", freshRun, SelectReward{0}, std::nullopt},
        RefusalCase{"anEventChoiceOutsideAnEvent", freshRun, PickEvent{0}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One gate: whatever a screen withholds for a reason of the game, the rules
// refuse for that very reason, so no record can take it either.
struct GateCase {
  const char* name;
  std::function<GameState()> state;
  Action action;
  const char* reason;
};

void PrintTo(const GateCase& c, std::ostream* out) {
  *out << c.name;
}

GameState down() {
  return freshRun().copyWith(
      {.player = PlayerState{0, 40},
       .battle = freshRun().battle.copyWith({.accumulatedDamage = 6}),
       .inventory = freshRun().inventory.set(ItemType::rerollToken, 1).set(ItemType::healPack, 1),
       .pendingDeath = true});
}

GameState choosingAReward() {
  return freshRun().copyWith(
      {.view = ViewState::reward, .pendingRewardChoices = RewardChoices{skipRewardChoice}});
}

class Gate : public ::testing::TestWithParam<GateCase> {};

TEST_P(Gate, WithheldAndRefusedForTheSameReason) {
  const GateCase& c = GetParam();
  const GameState s = c.state();
  EXPECT_EQ(withheldReason(s, c.action), c.reason);
  const std::optional<Refusal> refusal = refusalOf(s, c.action);
  ASSERT_TRUE(refusal.has_value()) << "the rules take it";
  EXPECT_EQ(refusal->reason, c.reason);
  EXPECT_FALSE(refusal->offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gate,
    ::testing::Values(
        GateCase{"rollWhileDown", down, Roll{}, "倒れている"},
        GateCase{"stopWhileDown", down, Stop{}, "倒れている"},
        GateCase{"stopWithAnEmptyBank", freshRun, Stop{}, "BANKが0"},
        GateCase{"rollInTheShop", [] { return inShop(5); }, Roll{}, "戦闘中のみ"},
        GateCase{"aHealPackWhileDown", down, UseItem{ItemType::healPack},
                 "死亡時は再振りトークンのみ使用可能"},
        GateCase{"aSecondItemInATurn",
                 [] {
                   return freshRun().copyWith(
                       {.inventory = freshRun().inventory.set(ItemType::healPack, 1),
                        .usedItemThisTurn = true});
                 },
                 UseItem{ItemType::healPack}, "このターンは既にアイテムを使用済み"},
        GateCase{"anEffectNotRunning", freshRun, ShowEffectDescription{EventEffectType::warp},
                 "効果なし"},
        GateCase{"anEffectOutsideABattle",
                 [] {
                   const GameState s = inShop(5);
                   return s.copyWith({.battle = s.battle.copyWith(
                                          {.effects = Effects{{EventEffectType::warp, 2}}})});
                 },
                 ShowEffectDescription{EventEffectType::warp}, "戦闘中のみ"},
        GateCase{"theLittleExtraInTheShop",
                 [] {
                   return inShop(5).copyWith({.equippedSkills = SkillList{SkillType::littleExtra}});
                 },
                 ActivateLittleExtra{}, "戦闘中のみ"},
        GateCase{"nextBeforeTheRewardIsChosen", choosingAReward, NextFromReward{},
                 "報酬を選択してください"},
        GateCase{"aRewardOutsideTheRewardView",
                 [] { return choosingAReward().copyWith({.view = ViewState::shop}); },
                 SelectReward{0}, "その報酬はない"},
        GateCase{"acceptDeathOutsideABattle",
                 [] { return inShop(5).copyWith({.pendingDeath = true}); }, AcceptDeath{},
                 "倒れていない"},
        GateCase{"buyTooDear", [] { return inShop(10); }, Buy{1}, "お金が足りない"},
        GateCase{"equipInABattle", freshRun, EquipSkills{}, "戦闘中はスキルを付け替えられない"},
        GateCase{"equipAfterTheEnd",
                 [] { return freshRun().copyWith({.view = ViewState::runEnd}); }, EquipSkills{},
                 "RUNは終了しています"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two differ, on purpose: the shop's reroll is always there and answers a
// lack of gold with its line, and the skill selection's start is no control
// of the run's screens, but the rules take it once, at the run's start.
TEST(Gate, TheRerollWithoutGoldIsOfferedAndRefusedWithItsLine) {
  const GameState s = inShop(0);
  EXPECT_EQ(withheldReason(s, RerollShop{}), std::nullopt);
  const std::optional<Refusal> refusal = refusalOf(s, RerollShop{});
  ASSERT_TRUE(refusal.has_value());
  EXPECT_TRUE(refusal->offered);
  ASSERT_TRUE(refusal->line.has_value());
  EXPECT_EQ(logLine(*refusal->line, sourceLanguage()), "⛔ リロールに1G必要（所持金不足）");
}

TEST(Gate, StartingSkillsAreTakenOnceAtTheStart) {
  const SetInitialSkills start{{SkillType::safety}};
  EXPECT_TRUE(withheldReason(freshRun(), start).has_value());
  EXPECT_EQ(refusalOf(freshRun(), start), std::nullopt);
  const GameState begun = freshRun().copyWith({.equippedSkills = SkillList{SkillType::calculator},
                                               .ownedSkills = SkillList{SkillType::calculator}});
  const std::optional<Refusal> again = refusalOf(begun, start);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->reason, "スキルはRUN開始時に選ぶ");
}

// What the engine does with a refused action: the state, or its one line.
TEST(Offers, PerformingARefusedActionLeavesTheStateOrAddsItsLine) {
  const GameEngine engine(std::make_unique<ScriptedRng>(), dicePresets[0]);
  const GameState shop = inShop(2, 1);
  EXPECT_EQ(engine.perform(shop, Roll{}), shop);
  const GameState refused = engine.perform(shop, RerollShop{});
  EXPECT_EQ(refused, shop.withLine<LogMessage::rerollTooDear>(3));
  EXPECT_EQ(logLine(refused.log.back(), sourceLanguage()), "⛔ リロールに3G必要（所持金不足）");
}

}  // namespace
}  // namespace saikoro
