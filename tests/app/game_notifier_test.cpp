#include "app/game_notifier.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controller_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

class GameNotifierTest : public ControllerTest {};

TEST_F(GameNotifierTest, NewRunHasTheOpeningLinesEveryItemAtZeroAndNoDie) {
  const GameState& s = state();
  EXPECT_THAT(logLines(s.log, sourceLanguage()),
              ElementsAre("🧾 RUN開始：プリセット「ノーマル」",
                          "⚔️ BATTLE START：敵「序盤A」"));
  // In this order: a map's equality compares its order too.
  EXPECT_EQ(s.inventory, (Inventory{{ItemType::rerollToken, 0},
                                    {ItemType::safetyNet, 0},
                                    {ItemType::doubler, 0},
                                    {ItemType::limitBreak, 0},
                                    {ItemType::allInSwitch, 0},
                                    {ItemType::healPack, 0},
                                    {ItemType::armorPlating, 0},
                                    {ItemType::purifier, 0}}));
  EXPECT_EQ(s.view, ViewState::battle);
  EXPECT_FALSE(s.diceState.has_value());
  EXPECT_FALSE(s.battle.safetyNetActive);
  EXPECT_FALSE(s.battle.foresightNext.has_value());
  EXPECT_EQ(s.enemy.id, "n1");
}

TEST_F(GameNotifierTest, SubscribersAreToldThePreviousAndTheNewStateAndTheCause) {
  struct Told {
    std::size_t previousLines;
    std::size_t nextLines;
    std::optional<Action> cause;
    bool operator==(const Told&) const = default;
  };
  std::vector<Told> told;
  setUpFlags({.effects = Effects{{EventEffectType::warp, 2}}});
  game->subscribe(
      [&](const GameState& previous, const GameState& next, const std::optional<Action>& cause) {
        told.push_back({previous.log.size(), next.log.size(), cause});
      });
  game->dispatch(ShowEffectDescription{EventEffectType::warp});
  give(ItemType::healPack, 1);
  game->dispatch(UseItem{ItemType::healPack});
  const Action used = UseItem{ItemType::healPack};
  // The setup is told without a cause; the item use once, spent and acting.
  EXPECT_THAT(told, ElementsAre(Told{2, 3, ShowEffectDescription{EventEffectType::warp}},
                                Told{3, 3, std::nullopt}, Told{3, 4, used}));
}

TEST_F(GameNotifierTest, ListenersMayUnsubscribeThemselvesAndOthersDuringANotification) {
  std::vector<std::string> calls;
  GameNotifier::SubscriptionId self = 0;
  GameNotifier::SubscriptionId later = 0;
  setUpFlags({.effects = Effects{{EventEffectType::focus, 1}}});
  self = game->subscribe([&](const GameState&, const GameState&, const std::optional<Action>&) {
    calls.push_back("self");
    game->unsubscribe(self);
    game->unsubscribe(later);
  });
  later = game->subscribe([&](const GameState&, const GameState&, const std::optional<Action>&) {
    calls.push_back("later");
  });
  game->subscribe([&](const GameState&, const GameState&, const std::optional<Action>&) {
    calls.push_back("last");
  });

  game->dispatch(ShowEffectDescription{EventEffectType::focus});
  game->dispatch(ShowEffectDescription{EventEffectType::focus});
  EXPECT_THAT(calls, ElementsAre("self", "last", "last"));
}

TEST_F(GameNotifierTest, RollRequestsItsSoundBeforePublishingAndTheMusicAfter) {
  draws({2});
  game->dispatch(Roll{});
  EXPECT_THAT(recorder.events, ElementsAre("sound roll", "publish", "music battle"));
  EXPECT_EQ(state().battle.accumulatedDamage, 3);
}

TEST_F(GameNotifierTest, StopThatHurtsTheEnemyPlaysStopThenHit) {
  setUpFlags({.accumulatedDamage = 6});
  game->dispatch(Stop{});
  EXPECT_THAT(recorder.events, ElementsAre("sound stop", "publish", "music battle", "sound hit"));
  EXPECT_EQ(state().enemy.hp, 9);
}

TEST_F(GameNotifierTest, StopWhoseDamageIsAbsorbedPlaysOnlyStop) {
  const EnemyTemplate& boss = bosses[0];  // halves its first hit, ignores 5 or less
  setUp({.enemy = enemyFromTemplate(boss)});
  setUpFlags({.accumulatedDamage = 10});
  game->dispatch(Stop{});
  EXPECT_THAT(recorder.events, ElementsAre("sound stop", "publish", "music battle"));
  EXPECT_EQ(state().enemy.hp, boss.hp);
}

// A STOP that ends the run is not heard as a hit: the run's verdict, played
// once its state is shown, is the last sound.
struct EndingStopCase {
  const char* name;
  const char* enemy;
  int floor;
  int hp;
  int bank;
  // Empty while the run goes on.
  std::optional<RunOutcome> outcome;
  std::vector<std::string> events;
};

// The parameter comes in through WithParamInterface because ControllerTest is already a GoogleTest
// fixture; TestWithParam would bring in a second Test base.
class EndingStopTest : public ControllerTest,
                       public ::testing::WithParamInterface<EndingStopCase> {};

TEST_P(EndingStopTest, HitSoundsOnlyWhileTheRunGoesOn) {
  const EndingStopCase& c = GetParam();
  setUp({.floor = c.floor,
         .player = PlayerState{c.hp, 40},
         .enemy = *enemyById(c.enemy, builtInBalance())});
  setUpFlags({.accumulatedDamage = c.bank});
  game->dispatch(Stop{});
  EXPECT_EQ(state().outcome, c.outcome);
  EXPECT_EQ(recorder.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndingStopTest,
    ::testing::Values(EndingStopCase{"bossFallsOnTheLastFloor",
                                     "boss3",
                                     6,
                                     40,
                                     60,
                                     RunOutcome::win,
                                     {"sound stop", "publish", "music runEnd", "sound win"}},
                      EndingStopCase{"enemyStrikesBackAndKills",
                                     "n1",
                                     1,
                                     5,
                                     6,
                                     RunOutcome::lose,
                                     {"sound stop", "publish", "music runEnd", "sound lose"}},
                      EndingStopCase{"enemySurvivesAndPlayerToo",
                                     "n1",
                                     1,
                                     40,
                                     6,
                                     std::nullopt,
                                     {"sound stop", "publish", "music battle", "sound hit"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused, silently or with the refusal's line, an action is heard as
// nothing: no sound of its own, no music. The controller answers the
// refusal too, so that a player who counts his rolls need not ask the
// rules again.
TEST_F(GameNotifierTest, ARefusedActionIsHeardAsNothing) {
  setUp({.view = ViewState::shop, .gold = 0});
  EXPECT_FALSE(game->dispatch(Roll{}));
  EXPECT_FALSE(game->dispatch(Stop{}));
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_FALSE(game->dispatch(RerollShop{}));
  EXPECT_THAT(recorder.events, ElementsAre("publish"));
  EXPECT_THAT(lastLine(), ::testing::StartsWith("⛔ リロール"));
  EXPECT_TRUE(game->dispatch(LeaveShop{}));
}

TEST_F(GameNotifierTest, AcceptDeathWithoutAPendingDeathDoesNothing) {
  // A copy of the whole state, so the comparison below also catches a stray log line.
  const GameState before = state();
  game->dispatch(AcceptDeath{});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(state(), before);
}

TEST_F(GameNotifierTest, AcceptDeathEndsTheRunAsLostKeepingThePendingDeath) {
  setUp({.player = PlayerState{0, 40}, .pendingDeath = true});
  game->dispatch(AcceptDeath{});
  EXPECT_THAT(recorder.events, ElementsAre("publish", "music runEnd", "sound lose"));
  EXPECT_EQ(lastLine(), "☠️ RUN失敗…");
  EXPECT_EQ(state().view, ViewState::runEnd);
  EXPECT_EQ(state().outcome, RunOutcome::lose);
  EXPECT_TRUE(state().pendingDeath);
  EXPECT_EQ(state().player.hp, 0);
}

TEST_F(GameNotifierTest, SetInitialSkillsWithAnEmptyListDoesNothing) {
  game->dispatch(SetInitialSkills{{}});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_TRUE(state().equippedSkills.empty());
}

TEST_F(GameNotifierTest, SetInitialSkillsMakesTheSkillsEquippedAndOwned) {
  game->dispatch(SetInitialSkills{{SkillType::calculator}});
  EXPECT_THAT(recorder.events, ElementsAre("publish", "music battle"));
  EXPECT_THAT(state().equippedSkills.items(), ElementsAre(SkillType::calculator));
  EXPECT_THAT(state().ownedSkills.items(), ElementsAre(SkillType::calculator));
}

TEST_F(GameNotifierTest, ShowEffectDescriptionLogsTheDescriptionOfARunningEffect) {
  game->dispatch(ShowEffectDescription{EventEffectType::blessing});
  EXPECT_EQ(lastLine(), "⚔️ BATTLE START：敵「序盤A」");
  setUpFlags({.effects = Effects{{EventEffectType::blessing, 1}}});
  game->dispatch(ShowEffectDescription{EventEffectType::blessing});
  EXPECT_EQ(lastLine(), "ℹ️ 加護：次の敵攻撃を無効化（1回のみ）");
}

TEST_F(GameNotifierTest, LittleExtraActivatesOnceAndThenCoolsDown) {
  game->dispatch(SetInitialSkills{{SkillType::littleExtra}});
  recorder.events.clear();

  game->dispatch(ActivateLittleExtra{});
  EXPECT_THAT(recorder.events, ElementsAre("publish", "music battle"));
  EXPECT_TRUE(state().battle.littleExtraActive);
  EXPECT_EQ(state().skillCooldowns.get(SkillType::littleExtra), 2);
  EXPECT_EQ(lastLine(), "✨ 少しの追加：発動（CD: 2戦闘）");

  const GameState afterFirst = state();
  game->dispatch(ActivateLittleExtra{});
  EXPECT_THAT(recorder.events, ElementsAre("publish", "music battle"));
  EXPECT_EQ(state(), afterFirst);
}

TEST_F(GameNotifierTest, LittleExtraDoesNothingWhenNotEquippedOrCoolingDown) {
  game->dispatch(ActivateLittleExtra{});
  EXPECT_TRUE(recorder.events.empty());

  game->dispatch(SetInitialSkills{{SkillType::littleExtra}});
  // The skill is equipped now, so a cooldown of 1 is the one thing left to refuse it. The call
  // also clears the publish made by choosing the skills.
  setUp({.skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 1}}});
  game->dispatch(ActivateLittleExtra{});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_FALSE(state().battle.littleExtraActive);
}

}  // namespace
}  // namespace saikoro
