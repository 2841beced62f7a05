#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progress_helpers.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAre;

const RewardChoice kSkip{RewardChoiceType::skipReward, "❌ 受け取らない", {}, {}};

class RunCourseTest : public ProgressTest {
 protected:
  // The current battle as won: the enemy down and a reward waiting.
  static GameState won(const GameState& state) {
    return state.copyWith({.view = ViewState::reward,
                           .enemy = state.enemy.copyWith(0),
                           .pendingRewardChoices = RewardChoices{kSkip}});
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
      linesAfter(prep, battle),
      ElementsAre("🛒 SHOP（FLOOR 6）: 4枠",
                  "⚔️ BATTLE START：敵「メタボス」（BOSS）",
                  "🧠 能力（要約）：4の倍数到達時、次の1回だけ面が123123"));
}

}  // namespace
}  // namespace saikoro
