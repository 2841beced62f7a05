#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "core/event_texts.hpp"
#include "progress_helpers.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// atEvent stands on floor 3, whose fixed enemy is this mid-boss, so a choice resolved from there
// ends its log with this line.
constexpr const char* kMidBossStart = "⚔️ BATTLE START：敵「中ボス」（中ボス）";

class EventsTest : public ProgressTest {
 protected:
  // Event `eventIndex` open on floor 3, with 30 of 40 hit points and 7 gold.
  GameState atEvent(int eventIndex, Effects effects = {},
                    std::optional<int> foresightNext = std::nullopt) const {
    // An empty foresightNext beside a foresight effect is a state of its own: the effect runs but
    // no face is foreseen yet. The false in EventState marks the event as unresolved, which
    // chooseEvent requires.
    return freshRun().copyWith(
        {.view = ViewState::event,
         .floor = 3,
         .gold = 7,
         .player = PlayerState{30, 40},
         .battle = BattleFlags::initial(false, std::move(effects), foresightNext),
         .eventState = EventState{eventIndex, false}});
  }
};

TEST_F(EventsTest, StartingAnEventDrawsOneOfTheFive) {
  // The shop offer is a leftover that startEvent has to remove.
  const GameState before =
      freshRun().copyWith({.view = ViewState::reward,
                           .floor = 5,
                           .shopOffers = ShopOffers{{ItemType::healPack, {}, "回復パック", 8}}});
  // The drawn number is the zero-based event index itself, so 2 opens the third event.
  draws({2});
  const GameState started = engine().startEvent(before);
  EXPECT_EQ(started.view, ViewState::event);
  EXPECT_EQ(started.eventState, (EventState{2, false}));
  EXPECT_TRUE(started.shopOffers.empty());
  EXPECT_THAT(newLines(before, started), ElementsAre("❓ EVENT「血の契約書」（FLOOR 5）"));
}

TEST_F(EventsTest, EveryChoiceDoesWhatItsTextsSay) {
  struct Case {
    int event;
    int choice;
    // The zero-based draw queued for the foreseen face, which on the normal die is one higher: 5
    // foresees a 6. Empty where the choice is expected to draw nothing.
    std::optional<int> foresightDraw;
    std::vector<std::string> lines;  // before the battle's start line
    int gold;
    PlayerState player;
    // The one item gained; the test expects a count of zero for the others.
    std::optional<ItemType> item;
    Effects effects;
    std::optional<int> foresightNext;
  };
  const PlayerState unhurt{30, 40};
  // Rows run through events 0 to 4 with choices 0 to 2 each, and amounts start from 7 gold and
  // 30/40 hit points. Breaking the altar gives 7 + 20 = 27 gold; loosening the contract lowers the
  // maximum to 35 and leaves the 30 hit points alone, since they still fit.
  const Case cases[] = {
      {0,
       0,
       {},
       {"👉 選択A：力を引き出す", "✨ 効果：集中+1（上限未満なら）", "✨ 効果付与：歪み（3T）",
        "✨ 集中を獲得：与ダメージ+20%（3T）",
        "⚠️ 付与/代償：歪み付与（任意の1面を1に）"},
       7,
       unhurt,
       {},
       {{EventEffectType::warp, 3}, {EventEffectType::focus, 3}},
       {}},
      {0, 1, {}, {"👉 選択B：慎重に祈る", "✨ 効果：何も起きない"}, 7, unhurt, {}, {}, {}},
      {0,
       2,
       {},
       {"👉 選択C：破壊する", "✨ 効果：20G獲得", "💰 +20 G（所持: 27 G）", "✨ 効果付与：反動（3T）",
        "⚠️ 付与/代償：反動+10%（段階加算）"},
       27,
       unhurt,
       {},
       {{EventEffectType::recoil, 3}},
       {}},
      {1,
       0,
       5,
       {"👉 選択A：未来を覗く", "✨ 効果：先読みを獲得（未取得時のみ）", "✨ 効果付与：先読み（3T）",
        "🔮 先読み：次の出目は 6"},
       7,
       unhurt,
       {},
       {{EventEffectType::foresight, 3}},
       6},
      {1,
       1,
       {},
       {"👉 選択B：安全な助言を求める", "✨ 効果：5G獲得", "💰 +5 G（所持: 12 G）"},
       12,
       unhurt,
       {},
       {},
       {}},
      {1, 2, {}, {"👉 選択C：無視して立ち去る", "✨ 効果：何も起きない"}, 7, unhurt, {}, {}, {}},
      {2,
       0,
       {},
       {"👉 選択A：署名する", "✨ 効果：全賭けスイッチ獲得", "🎁 アイテム獲得：全賭けスイッチ",
        "🩸 代償：HP-10（20/40）", "⚠️ 付与/代償：即時HP-10"},
       7,
       {20, 40},
       ItemType::allInSwitch,
       {},
       {}},
      {2,
       1,
       {},
       {"👉 選択B：条件を緩める", "✨ 効果：限界突破獲得", "🎁 アイテム獲得：限界突破",
        "🧬 代償：最大HP-5（Max 35）", "⚠️ 付与/代償：最大HP-5（ラン内）"},
       7,
       {30, 35},
       ItemType::limitBreak,
       {},
       {}},
      {2, 2, {}, {"👉 選択C：破り捨てる", "✨ 効果：何も起きない"}, 7, unhurt, {}, {}, {}},
      {3,
       0,
       {},
       {"👉 選択A：装甲を組み直す", "✨ 効果：増設装甲獲得", "🎁 アイテム獲得：増設装甲"},
       7,
       unhurt,
       ItemType::armorPlating,
       {},
       {}},
      {3,
       1,
       {},
       {"👉 選択B：使える部品だけ持ち去る", "✨ 効果：10G獲得", "💰 +10 G（所持: 17 G）"},
       17,
       unhurt,
       {},
       {},
       {}},
      {3,
       2,
       {},
       {"👉 選択C：無理に動かす", "✨ 効果：15G獲得", "💰 +15 G（所持: 22 G）",
        "✨ 効果付与：脆弱（3T）", "⚠️ 付与/代償：脆弱+25%"},
       22,
       unhurt,
       {},
       {{EventEffectType::vulnerable, 3}},
       {}},
      {4,
       0,
       {},
       {"👉 選択A：水を飲む", "✨ 効果：HP+10", "💊 HP+10（30 → 40）"},
       7,
       {40, 40},
       {},
       {},
       {}},
      {4,
       1,
       {},
       {"👉 選択B：サイコロを浸す", "✨ 効果：加護を獲得", "✨ 加護を獲得：次の敵攻撃を無効化"},
       7,
       unhurt,
       {},
       {{EventEffectType::blessing, 1}},
       {}},
      {4,
       2,
       {},
       {"👉 選択C：水を汲んで売る", "✨ 効果：10G獲得", "💰 +10 G（所持: 17 G）",
        "✨ 効果付与：不整合（3T）", "⚠️ 付与/代償：不整合付与（発動回数+1）"},
       17,
       unhurt,
       {},
       {{EventEffectType::inconsistency, 3}},
       {}},
  };
  for (const Case& c : cases) {
    // The first line names the choice and differs in each row, so a failure points to its row.
    SCOPED_TRACE(c.lines.front());
    if (c.foresightDraw) {
      draws({*c.foresightDraw});
    }
    const GameState before = atEvent(c.event);
    const GameState after = engine().chooseEvent(before, c.choice);

    std::vector<std::string> lines = c.lines;
    // Choosing also starts the battle, so its start line closes the log of the same call.
    lines.push_back(kMidBossStart);
    EXPECT_THAT(newLines(before, after), ElementsAreArray(lines));
    EXPECT_EQ(after.gold, c.gold);
    EXPECT_EQ(after.player, c.player);
    for (ItemType item : allValues<ItemType>()) {
      // An empty c.item equals no item type, so rows without an item expect zero throughout.
      // Starting from an empty inventory, this also catches a wrong item or a second copy.
      EXPECT_EQ(after.inventory.get(item), item == c.item ? 1 : 0) << toString(item);
    }
    // Durations are compared after the battle has started, so the start itself must not use up a
    // turn: a fresh warp still reads 3.
    EXPECT_EQ(after.battle.effects, c.effects);
    EXPECT_EQ(after.battle.foresightNext, c.foresightNext);
    EXPECT_EQ(after.view, ViewState::battle);
    EXPECT_FALSE(after.eventState.has_value());
  }
}

TEST_F(EventsTest, NewEffectsAddToRunningOnesAndGoAfterThem) {
  // Choice A adds 3 turns each of warp and focus. Warp grows from 2 to 5 in its old place, focus
  // is appended, and recoil keeps its 1.
  const GameState before = atEvent(0, {{EventEffectType::recoil, 1}, {EventEffectType::warp, 2}});
  const GameState after = engine().chooseEvent(before, 0);
  EXPECT_EQ(after.battle.effects, (Effects{{EventEffectType::recoil, 1},
                                           {EventEffectType::warp, 5},
                                           {EventEffectType::focus, 3}}));
}

TEST_F(EventsTest, AnEffectGainedUnderForesightForeseesTheNextFaceBeforeTheCostLine) {
  // Foresight runs without a foreseen face, so gaining another effect triggers the draw.
  const GameState before = atEvent(0, {{EventEffectType::foresight, 2}});
  // altar C adds recoil; the normal die foresees 1, then 3
  draws({0, 2});
  const GameState after = engine().chooseEvent(before, 2);
  // Draw 0 would be a 1, which foresight skips, so draw 2 decides and gives face 3. The log names
  // just the accepted face.
  EXPECT_EQ(after.battle.foresightNext, 3);
  EXPECT_THAT(newLines(before, after),
              ElementsAre("👉 選択C：破壊する", "✨ 効果：20G獲得", "💰 +20 G（所持: 27 G）",
                          "✨ 効果付与：反動（3T）", "🔮 先読み：次の出目は 3",
                          "⚠️ 付与/代償：反動+10%（段階加算）", kMidBossStart));
}

TEST_F(EventsTest, PeekingIntoTheFutureGrantsNothingWhileForesightRuns) {
  // One turn of foresight is left and face 4 is already foreseen, so no number is queued. The turn
  // count must stay 1 instead of growing to 4, and the log shows the choice and its effect text
  // without a line for the grant.
  const GameState before = atEvent(1, {{EventEffectType::foresight, 1}}, 4);
  const GameState after = engine().chooseEvent(before, 0);
  EXPECT_EQ(after.battle.effects, (Effects{{EventEffectType::foresight, 1}}));
  EXPECT_EQ(after.battle.foresightNext, 4);
  EXPECT_THAT(
      newLines(before, after),
      ElementsAre("👉 選択A：未来を覗く", "✨ 効果：先読みを獲得（未取得時のみ）", kMidBossStart));
}

TEST_F(EventsTest, HitPointCostsAreClamped) {
  const GameState signedAtEight =
      engine().chooseEvent(atEvent(2).copyWith({.player = PlayerState{8, 40}}), 0);
  EXPECT_EQ(signedAtEight.player, (PlayerState{0, 40}));
  EXPECT_EQ(signedAtEight.view, ViewState::battle);

  const GameState loosenedAtFive =
      engine().chooseEvent(atEvent(2).copyWith({.player = PlayerState{5, 5}}), 1);
  EXPECT_EQ(loosenedAtFive.player, (PlayerState{1, 1}));
  EXPECT_EQ(logLine(loosenedAtFive.log[loosenedAtFive.log.size() - 3], sourceLanguage()),
            "🧬 代償：最大HP-5（Max 1）");
}

TEST_F(EventsTest, ChoicesThatDoNotApplyChangeNothing) {
  const GameState open = atEvent(1);
  // Each state breaks one precondition: the view is not the event, there is no event, or the event
  // is already resolved.
  const GameState cases[] = {
      open.copyWith({.view = ViewState::battle}),
      open.copyWith({.clearEventState = true}),
      open.copyWith({.eventState = EventState{1, true}}),
  };
  for (const GameState& state : cases) {
    // Choice 1 would add 5 gold if it went through, so a missing guard shows up as a difference.
    EXPECT_EQ(engine().chooseEvent(state, 1), state);
  }
  // Valid choices are 0 to 2; these are the nearest values outside on both sides.
  EXPECT_EQ(engine().chooseEvent(open, -1), open);
  EXPECT_EQ(engine().chooseEvent(open, 3), open);
}

TEST_F(EventsTest, AResolvedEventIgnoresFurtherChoices) {
  const GameState chosen = engine().chooseEvent(atEvent(3), 1);
  EXPECT_EQ(engine().chooseEvent(chosen, 1), chosen);
  // After a normal choice the view and the cleared event already block a second one. Restoring
  // both, with the event marked resolved, leaves that mark as the sole barrier.
  const GameState resolvedButStillShown =
      chosen.copyWith({.view = ViewState::event, .eventState = EventState{3, true}});
  EXPECT_EQ(engine().chooseEvent(resolvedButStillShown, 0), resolvedButStillShown);
}

// Every choice's texts as the event screen and the log show them.
TEST(EventChoiceTexts, AreTheGamesOwnWordsWithEachChoicesAmounts) {
  using Texts = std::pair<std::string, std::string>;
  const std::array<std::array<Texts, 3>, 5> shown{{
      {{{"集中+1（上限未満なら）", "歪み付与（任意の1面を1に）"},
        {"何も起きない", "-"},
        {"20G獲得", "反動+10%（段階加算）"}}},
      {{{"先読みを獲得（未取得時のみ）", "-"}, {"5G獲得", "-"}, {"何も起きない", "-"}}},
      {{{"全賭けスイッチ獲得", "即時HP-10"},
        {"限界突破獲得", "最大HP-5（ラン内）"},
        {"何も起きない", "-"}}},
      {{{"増設装甲獲得", "-"}, {"10G獲得", "-"}, {"15G獲得", "脆弱+25%"}}},
      {{{"HP+10", "-"}, {"加護を獲得", "-"}, {"10G獲得", "不整合付与（発動回数+1）"}}},
  }};
  for (std::size_t e = 0; e < events.size(); ++e) {
    for (std::size_t c = 0; c < events[e].choices.size(); ++c) {
      const EventChoiceTexts texts = eventChoiceTexts(events[e].choices[c]);
      EXPECT_EQ(texts.benefit, shown[e][c].first) << e << events[e].choices[c].key;
      EXPECT_EQ(texts.cost, shown[e][c].second) << e << events[e].choices[c].key;
    }
  }
}

// A language that knows the contract's texts and the item it gives.
class ContractLanguage : public TextLanguage {
 public:
  std::string_view text(std::string_view context, std::string_view source) const override {
    if (context == "item" && source == "全賭けスイッチ") {
      return "All-In Switch";
    }
    if (context == "event" && source == "{item}獲得") {
      return "Got the {item}";
    }
    if (context == "event" && source == "即時HP-{hpCost}") {
      return "HP -{hpCost} at once";
    }
    return source;
  }
};

TEST(EventChoiceTexts, FollowTheChoicesAmountsInTheLanguageAsked) {
  EventChoice signing = events[2].choices[0];
  signing.effects.hpCost = 12;
  EXPECT_EQ(eventChoiceTexts(signing).cost, "即時HP-12");
  const EventChoiceTexts english = eventChoiceTexts(signing, ContractLanguage());
  EXPECT_EQ(english.benefit, "Got the All-In Switch");
  EXPECT_EQ(english.cost, "HP -12 at once");
}

}  // namespace
}  // namespace saikoro
