#include "app/state_container.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/game_data.hpp"

namespace saikoro {
namespace {

// A container whose runs draw from scripts; counts the runs it made.
class StateContainerTest : public ::testing::Test {
 protected:
  StateContainer container{[this] {
    ++runsMade;
    auto rng = std::make_unique<ScriptedRng>();
    lastRng = rng.get();
    return rng;
  }};
  int runsMade = 0;
  ScriptedRng* lastRng = nullptr;
};

TEST_F(StateContainerTest, MakesTheRunOnFirstReadAndKeepsIt) {
  EXPECT_EQ(container.selectedPresetIndex(), 0);
  EXPECT_FALSE(container.hasGame());
  EXPECT_EQ(runsMade, 0);

  GameNotifier* first = &container.game();
  EXPECT_EQ(&container.game(), first);
  EXPECT_EQ(runsMade, 1);
  EXPECT_EQ(first->state().presetName, "ノーマル");
}

TEST_F(StateContainerTest, InvalidationDiscardsTheRunAndTellsSubscribers) {
  int told = 0;
  container.subscribe([&] { ++told; });
  container.game().dispatch(SetInitialSkills{{SkillType::safety}});

  container.invalidateGame();
  EXPECT_FALSE(container.hasGame());
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(container.game().state().equippedSkills.empty());
  EXPECT_EQ(runsMade, 2);
}

TEST_F(StateContainerTest, ChangingThePresetDiscardsTheRunButTheSameIndexKeepsIt) {
  int told = 0;
  container.subscribe([&] { ++told; });
  container.game();

  container.setSelectedPresetIndex(0);
  EXPECT_TRUE(container.hasGame());
  EXPECT_EQ(told, 0);

  container.setSelectedPresetIndex(2);
  EXPECT_FALSE(container.hasGame());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(container.game().state().presetName, "攻撃型");
}

struct PresetCase {
  int index;
  std::string_view presetName;
};

class PresetIndexTest : public StateContainerTest,
                        public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetIndexTest, IsClampedToThePresetTable) {
  container.setSelectedPresetIndex(GetParam().index);
  EXPECT_EQ(container.selectedPresetIndex(), GetParam().index);
  EXPECT_EQ(container.game().state().presetName, GetParam().presetName);
}

INSTANTIATE_TEST_SUITE_P(Indices, PresetIndexTest,
                         ::testing::Values(PresetCase{1, "安定型"}, PresetCase{4, "テスト用"},
                                           PresetCase{7, "テスト用"}, PresetCase{-1, "ノーマル"}));

TEST_F(StateContainerTest, OffersTwoDifferentSkillsAndKeepsThemUntilInvalidated) {
  const std::vector<SkillType> offer = container.randomSkills();
  ASSERT_EQ(offer.size(), 2u);
  EXPECT_NE(offer[0], offer[1]);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(container.randomSkills(), offer);
  }
}

TEST_F(StateContainerTest, TheOfferNeverDrawsFromTheRunsRandomSource) {
  container.game();
  lastRng->pushInt(0);
  container.randomSkills();
  container.invalidateRandomSkills();
  container.randomSkills();
  EXPECT_EQ(lastRng->remaining(), 1u);
}

// Every ordered pair of two different skills comes up (20 of them); with
// 2000 draws a missing pair would be a one in 10^43 accident.
TEST_F(StateContainerTest, EachInvalidationDrawsAFreshPairFromAllPairs) {
  int told = 0;
  container.subscribe([&] { ++told; });
  std::set<std::vector<SkillType>> seen;
  for (int i = 0; i < 2000; ++i) {
    seen.insert(container.randomSkills());
    container.invalidateRandomSkills();
  }
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(told, 2000);
}

TEST_F(StateContainerTest, SelectedSkillIsHeldAndClearedWithNotice) {
  int told = 0;
  container.subscribe([&] { ++told; });
  EXPECT_FALSE(container.selectedSkill().has_value());

  container.setSelectedSkill(SkillType::calculator);
  container.setSelectedSkill(SkillType::calculator);
  EXPECT_EQ(container.selectedSkill(), SkillType::calculator);
  EXPECT_EQ(told, 1);

  container.setSelectedSkill(std::nullopt);
  EXPECT_FALSE(container.selectedSkill().has_value());
  EXPECT_EQ(told, 2);
}

TEST(StateContainerDefaults, MakesRunsWithoutAFactory) {
  StateContainer container;
  EXPECT_EQ(container.game().state().log.size(), 2u);
}

}  // namespace
}  // namespace saikoro
