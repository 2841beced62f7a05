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
  EXPECT_THAT(std::vector<std::string>(s.log.begin(), s.log.end()),
              ElementsAre("🧾 RUN開始：プリセット「ノーマル」",
                          "⚔️ BATTLE START：敵「序盤A」"));
  std::vector<std::pair<ItemType, int>> inventory(s.inventory.begin(), s.inventory.end());
  EXPECT_THAT(inventory,
              ElementsAre(std::pair(ItemType::rerollToken, 0), std::pair(ItemType::safetyNet, 0),
                          std::pair(ItemType::doubler, 0), std::pair(ItemType::limitBreak, 0),
                          std::pair(ItemType::allInSwitch, 0), std::pair(ItemType::healPack, 0),
                          std::pair(ItemType::armorPlating, 0), std::pair(ItemType::purifier, 0)));
  EXPECT_EQ(s.view, ViewState::battle);
  EXPECT_FALSE(s.diceState.has_value());
  EXPECT_FALSE(s.battle.safetyNetActive);
  EXPECT_FALSE(s.battle.foresightNext.has_value());
  EXPECT_EQ(s.enemy.id, "n1");
}

TEST_F(GameNotifierTest, SubscribersAreToldThePreviousAndTheNewState) {
  using Sizes = std::pair<std::size_t, std::size_t>;
  std::vector<Sizes> logSizes;
  game->subscribe([&](const GameState& previous, const GameState& next) {
    logSizes.emplace_back(previous.log.size(), next.log.size());
  });
  game->showEffectDescription(EventEffectType::foresight);
  game->showEffectDescription(EventEffectType::warp);
  EXPECT_THAT(logSizes, ElementsAre(Sizes{2, 3}, Sizes{3, 4}));
}

TEST_F(GameNotifierTest, ListenersMayUnsubscribeThemselvesAndOthersDuringANotification) {
  std::vector<std::string> calls;
  GameNotifier::SubscriptionId self = 0;
  GameNotifier::SubscriptionId later = 0;
  self = game->subscribe([&](const GameState&, const GameState&) {
    calls.push_back("self");
    game->unsubscribe(self);
    game->unsubscribe(later);
  });
  later = game->subscribe([&](const GameState&, const GameState&) { calls.push_back("later"); });
  game->subscribe([&](const GameState&, const GameState&) { calls.push_back("last"); });

  game->showEffectDescription(EventEffectType::focus);
  game->showEffectDescription(EventEffectType::focus);
  EXPECT_THAT(calls, ElementsAre("self", "last", "last"));
}

TEST_F(GameNotifierTest, RollRequestsItsSoundBeforePublishing) {
  draws({2});
  game->roll();
  EXPECT_THAT(recorder.events, ElementsAre("sound roll", "publish"));
  EXPECT_EQ(state().battle.accumulatedDamage, 3);
}

TEST_F(GameNotifierTest, StopThatHurtsTheEnemyPlaysStopThenHit) {
  setUpFlags({.accumulatedDamage = 6});
  game->stop();
  EXPECT_THAT(recorder.events, ElementsAre("sound stop", "publish", "sound hit"));
  EXPECT_EQ(state().enemy.hp, 9);
}

TEST_F(GameNotifierTest, StopWhoseDamageIsAbsorbedPlaysOnlyStop) {
  const EnemyTemplate& boss = bosses[0];  // halves its first hit, ignores 5 or less
  setUp({.enemy = EnemyState{boss.id, boss.name, boss.hp, boss.hp, boss.attack, true, false,
                             boss.ability}});
  setUpFlags({.accumulatedDamage = 10});
  game->stop();
  EXPECT_THAT(recorder.events, ElementsAre("sound stop", "publish"));
  EXPECT_EQ(state().enemy.hp, boss.hp);
}

TEST_F(GameNotifierTest, AcceptDeathWithoutAPendingDeathDoesNothing) {
  const GameState before = state();
  game->acceptDeath();
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(state(), before);
}

TEST_F(GameNotifierTest, AcceptDeathEndsTheRunAsLostKeepingThePendingDeath) {
  setUp({.player = PlayerState{0, 40}, .pendingDeath = true});
  game->acceptDeath();
  EXPECT_THAT(recorder.events, ElementsAre("publish"));
  EXPECT_EQ(lastLine(), "☠️ RUN失敗…");
  EXPECT_EQ(state().view, ViewState::runEnd);
  EXPECT_EQ(state().outcome, RunOutcome::lose);
  EXPECT_TRUE(state().pendingDeath);
  EXPECT_EQ(state().player.hp, 0);
}

TEST_F(GameNotifierTest, SetInitialSkillsWithAnEmptyListDoesNothing) {
  game->setInitialSkills({});
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_TRUE(state().equippedSkills.empty());
}

TEST_F(GameNotifierTest, SetInitialSkillsMakesTheSkillsEquippedAndOwned) {
  game->setInitialSkills({SkillType::calculator});
  EXPECT_THAT(recorder.events, ElementsAre("publish"));
  EXPECT_THAT(state().equippedSkills.items(), ElementsAre(SkillType::calculator));
  EXPECT_THAT(state().ownedSkills.items(), ElementsAre(SkillType::calculator));
}

TEST_F(GameNotifierTest, ShowEffectDescriptionLogsTheDescription) {
  game->showEffectDescription(EventEffectType::blessing);
  EXPECT_EQ(lastLine(), "ℹ️ 加護：次の敵攻撃を無効化（1回のみ）");
}

TEST_F(GameNotifierTest, LittleExtraActivatesOnceAndThenCoolsDown) {
  game->setInitialSkills({SkillType::littleExtra});
  recorder.events.clear();

  game->activateLittleExtra();
  EXPECT_THAT(recorder.events, ElementsAre("publish"));
  EXPECT_TRUE(state().battle.littleExtraActive);
  EXPECT_EQ(state().skillCooldowns.get(SkillType::littleExtra), 2);
  EXPECT_EQ(lastLine(), "✨ 少しの追加：発動（CD: 2戦闘）");

  const GameState afterFirst = state();
  game->activateLittleExtra();
  EXPECT_THAT(recorder.events, ElementsAre("publish"));
  EXPECT_EQ(state(), afterFirst);
}

TEST_F(GameNotifierTest, LittleExtraDoesNothingWhenNotEquippedOrCoolingDown) {
  game->activateLittleExtra();
  EXPECT_TRUE(recorder.events.empty());

  game->setInitialSkills({SkillType::littleExtra});
  setUp({.skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 1}}});
  game->activateLittleExtra();
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_FALSE(state().battle.littleExtraActive);
}

}  // namespace
}  // namespace saikoro
