#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/reward_choices.hpp"
#include "progress_helpers.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

class RunCourseTest : public ProgressTest {
 protected:
  // The current battle as won: the enemy down and a reward waiting.
  static GameState won(const GameState& state) {
    return state.copyWith({.view = ViewState::reward,
                           .enemy = state.enemy.copyWith(0),
                           .pendingRewardChoices = RewardChoices{skipRewardChoice}});
  }

  void visit(const GameState& state) {
    views.push_back(state.view);
    floors.push_back(state.floor);
    if (state.view == ViewState::battle) {
      enemies.push_back(state.enemy.id);
    }
  }

  std::vector<ViewState> views;
  std::vector<int> floors;
  std::vector<std::string_view> enemies;
};

TEST_F(RunCourseTest, ShopsEventsAndTheBossPreparationLieBetweenTheSixBattles) {
  GameState state = freshRun();
  visit(state);
  drawFullShop();
  visit(state = engine().selectReward(won(state), 0));
  visit(state = engine().leaveShop(state));
  draws({1});
  visit(state = engine().selectReward(won(state), 0));
  visit(state = engine().chooseEvent(state, 2));
  drawFullShop();
  visit(state = engine().selectReward(won(state), 0));
  visit(state = engine().leaveShop(state));
  draws({3});
  visit(state = engine().selectReward(won(state), 0));
  visit(state = engine().chooseEvent(state, 1));
  visit(state = engine().selectReward(won(state), 0));
  draws({2});
  visit(state = engine().bossPrepHeal(state));

  using enum ViewState;
  EXPECT_THAT(views, ElementsAre(battle, shop, battle, event, battle, shop, battle, event, battle,
                                 bossPrep, battle));
  EXPECT_THAT(floors, ElementsAre(1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6));
  EXPECT_THAT(enemies, ElementsAre("n1", "n2", "m1", "n4", "m2", "boss3"));
}

TEST_F(RunCourseTest, TheBossIsDrawnAfterEveryDrawOfTheBossPreparationShop) {
  const GameState prep = freshRun().copyWith({.view = ViewState::bossPrep, .floor = 6});
  drawFullShop();
  const GameState shop = engine().startShop(prep);
  draws({3});
  const GameState battle = engine().leaveShop(shop);
  EXPECT_EQ(battle.enemy.id, "boss4");
  EXPECT_THAT(
      newLines(prep, battle),
      ElementsAre("🛒 SHOP（FLOOR 6）: 4枠",
                  "⚔️ BATTLE START：敵「メタボス」（BOSS）",
                  "🧠 能力（要約）：4の倍数到達時、次の1回だけ面が123123"));
}

// Complete runs, driven by the engine's operations alone with scripted draws.
class CompleteRunTest : public ProgressTest {
 protected:
  // Applies one operation's result, noting the view whenever it changes and
  // the enemy whenever a battle starts.
  void play(const GameState& next) {
    if (next.view != state.view) {
      views.push_back(next.view);
      if (next.view == ViewState::battle) {
        enemies.push_back(next.enemy.id);
      }
    }
    state = next;
  }

  void rollTimes(int rolls, int drawn) {
    for (int i = 0; i < rolls; ++i) {
      draws({drawn});
      play(engine().onRoll(state));
    }
  }

  // A won battle below floor 6 draws twice for the bonus drop (none here).
  void drawNoBonusDrop() { draws({0.5, 0.9}); }

  GameState state;
  std::vector<ViewState> views{ViewState::battle};
  std::vector<std::string_view> enemies{"n1"};
};

TEST_F(CompleteRunTest, FromTheFirstBattleToTheBossesDefeat) {
  usePreset(4);  // six 6s
  state = freshRun();

  rollTimes(3, 0);  // 18 against 15
  drawNoBonusDrop();
  draws({0.9});  // no evolution: adjustment or recovery
  play(engine().onStop(state));
  drawFullShop();  // floor 2
  play(engine().selectReward(state, 1));
  play(engine().leaveShop(state));

  rollTimes(4, 0);  // 24 against 20
  drawNoBonusDrop();
  draws({0.9});
  play(engine().onStop(state));
  draws({1});  // floor 3: the fortune teller
  play(engine().selectReward(state, 1));
  play(engine().chooseEvent(state, 1));  // 5G

  rollTimes(7, 0);  // 42 against the mid-boss's 40
  drawNoBonusDrop();
  draws({0, 0, 1});  // two different skills: the second draw is redrawn
  play(engine().onStop(state));
  drawFullShop();  // floor 4
  play(engine().selectReward(state, 2));
  play(engine().buy(state, 0));  // a reroll token for 8
  play(engine().leaveShop(state));

  rollTimes(5, 0);  // 30 against 30
  drawNoBonusDrop();
  draws({0.9});
  play(engine().onStop(state));
  draws({0});  // the adjustment raises the first face to 7
  draws({3});  // floor 5: the abandoned workshop
  play(engine().selectReward(state, 0));
  play(engine().chooseEvent(state, 1));  // 10G

  rollTimes(8, 1);  // 48 against 45
  drawNoBonusDrop();
  draws({3, 4});
  play(engine().onStop(state));
  play(engine().selectReward(state, 0));  // 背水の陣

  draws({0});  // the boss: 防御型 halves its first hit
  play(engine().bossPrepHeal(state));
  rollTimes(19, 1);  // 114, halved to 57 against 55
  play(engine().onStop(state));

  using enum ViewState;
  EXPECT_THAT(views, ElementsAre(battle, reward, shop, battle, reward, event, battle, reward, shop,
                                 battle, reward, event, battle, reward, bossPrep, battle, runEnd));
  EXPECT_THAT(enemies, ElementsAre("n1", "n2", "m1", "n4", "m2", "boss1"));
  EXPECT_EQ(state.outcome, RunOutcome::win);
  EXPECT_EQ(state.floor, 6);
  EXPECT_EQ(state.enemy.hp, 0);
  EXPECT_EQ(state.gold, 12 + 12 + 5 + 20 - 8 + 12 + 10 + 20 + 20);
  EXPECT_EQ(state.inventory.get(ItemType::rerollToken), 1);
  EXPECT_EQ(state.ownedSkills, SkillList{SkillType::lastStand});
  EXPECT_EQ(state.diceState->getEffectiveFaces(), (std::vector<int>{7, 6, 6, 6, 6, 6}));
  EXPECT_EQ(logLine(state.log.back(), sourceLanguage()), "🏆 全てのフロアを制覇！RUN CLEAR!!");
}

TEST_F(CompleteRunTest, ARunLostOnTheSecondFloor) {
  state = freshRun();

  rollTimes(3, 5);  // 18 against 15
  drawNoBonusDrop();
  draws({0.9});
  play(engine().onStop(state));
  draws({4});  // the adjustment raises the 6 to 7
  drawFullShop();
  play(engine().selectReward(state, 0));
  play(engine().buy(state, 2));  // a heal pack for 8
  play(engine().leaveShop(state));

  rollTimes(8, 0);  // eight busts, each answered by an attack of 5

  using enum ViewState;
  EXPECT_THAT(views, ElementsAre(battle, reward, shop, battle, runEnd));
  EXPECT_THAT(enemies, ElementsAre("n1", "n2"));
  EXPECT_EQ(state.outcome, RunOutcome::lose);
  EXPECT_EQ(state.floor, 2);
  EXPECT_EQ(state.player.hp, 0);
  EXPECT_EQ(state.gold, 4);
  EXPECT_EQ(state.inventory.get(ItemType::healPack), 1);
  EXPECT_EQ(logLine(state.log.back(), sourceLanguage()), "☠️ 倒れた… RUN失敗");
}

}  // namespace
}  // namespace saikoro
