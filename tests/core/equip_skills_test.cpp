// Equipping owned skills between battles: at most two, each owned once;
// never in a battle or after the run; cooldowns carry over as they are.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/offers.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using S = SkillType;

GameState owning(ViewState view) {
  const GameState s = initialState(dicePresets[0], builtInBalance());
  return s.copyWith({.view = view,
                     .equippedSkills = SkillList{S::lifeInsurance, S::safety},
                     .ownedSkills = SkillList{S::lifeInsurance, S::safety, S::littleExtra},
                     .skillCooldowns = SkillCooldowns{{S::littleExtra, 1}}});
}

struct EquipCase {
  const char* name;
  ViewState view;
  SkillList skills;
  // Empty when the change is offered, otherwise the exact reason shown to the player.
  std::optional<std::string> withheld;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EquipCase.
void PrintTo(const EquipCase& c, std::ostream* out) {
  *out << c.name;
}

class EquipOffer : public ::testing::TestWithParam<EquipCase> {};

TEST_P(EquipOffer, IsOfferedBetweenBattlesForUpToTwoOwnedSkills) {
  const EquipCase& c = GetParam();
  const GameState s = owning(c.view);
  EXPECT_EQ(withheldReason(s, EquipSkills{c.skills}), c.withheld);
  // Offer and refusal must agree on whether the change is possible; the refusal's own text is not
  // compared here.
  EXPECT_EQ(refusalOf(s, EquipSkills{c.skills}).has_value(), c.withheld.has_value());
}

// Each withheld case breaks one rule. threeSkills names owned skills without repeats, so the limit
// alone is at fault; twice stays within the limit of two with an owned skill, leaving the
// repetition.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquipOffer,
    ::testing::Values(
        EquipCase{"swapInReward", ViewState::reward, {S::littleExtra, S::safety}, std::nullopt},
        EquipCase{"inShop", ViewState::shop, {S::littleExtra}, std::nullopt},
        EquipCase{"inEvent", ViewState::event, {S::safety, S::lifeInsurance}, std::nullopt},
        EquipCase{"noneInBossPrep", ViewState::bossPrep, {}, std::nullopt},
        EquipCase{
            "inBattle", ViewState::battle, {S::littleExtra}, "戦闘中はスキルを付け替えられない"},
        EquipCase{"afterTheRun", ViewState::runEnd, {S::littleExtra}, "RUNは終了しています"},
        EquipCase{"threeSkills",
                  ViewState::reward,
                  {S::lifeInsurance, S::safety, S::littleExtra},
                  "装備できるのは2つまで"},
        EquipCase{"notOwned", ViewState::shop, {S::calculator}, "計算者を所持していない"},
        EquipCase{"twice", ViewState::shop, {S::safety, S::safety}, "ご安全にが重複している"}),
    [](const auto& info) { return std::string(info.param.name); });

class EquipRule : public RuleTest {};

TEST_F(EquipRule, EquipsTheChosenSkillsAndKeepsTheirCooldowns) {
  const GameState s = owning(ViewState::reward);
  const GameState after = engine().perform(s, EquipSkills{{S::littleExtra, S::safety}});
  EXPECT_EQ(after.equippedSkills, (SkillList{S::littleExtra, S::safety}));
  EXPECT_EQ(after.ownedSkills, s.ownedSkills);
  EXPECT_EQ(after.skillCooldowns, s.skillCooldowns);
  EXPECT_EQ(logLine(after.log.back(), sourceLanguage()),
            "🔧 スキル装備：少しの追加, ご安全に（装備中: 2/2）");

  const GameState none = engine().perform(after, EquipSkills{});
  EXPECT_TRUE(none.equippedSkills.empty());
  EXPECT_EQ(logLine(none.log.back(), sourceLanguage()), "🔧 スキル装備：なし（装備中: 0/2）");
}

TEST_F(EquipRule, InABattleTheSkillsStayAsTheyAre) {
  const GameState s = owning(ViewState::battle);
  EXPECT_EQ(engine().perform(s, EquipSkills{{S::littleExtra}}), s);
}

}  // namespace
}  // namespace saikoro
