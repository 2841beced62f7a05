// The rules' texts that a screen shows besides the log: the refusals'
// reasons, the reward choices' labels and what catches a 1, each said in the
// language asked for, with the names inside in that language too.

#include <gtest/gtest.h>

#include "core/offers.hpp"
#include "core/queries.hpp"
#include "core/reward_choices.hpp"
#include "marking_language.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

GameState freshRun() {
  return initialState(dicePresets[0], builtInBalance());
}

struct ReasonCase {
  const char* what;
  GameState state;
  Action action;
  std::string reason;
};

TEST(RuleTexts, ARefusalsReasonAndTheNamesInItAreSaidInTheLanguage) {
  const GameState battle = freshRun();
  const GameState between =
      battle.copyWith({.view = ViewState::reward, .ownedSkills = SkillList{SkillType::safety}});
  const GameState coolingDown =
      battle.copyWith({.equippedSkills = SkillList{SkillType::littleExtra},
                       .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 2}}});
  const ReasonCase cases[] = {
      {"a view's reason", between, Roll{}, "<refusal:戦闘中のみ>"},
      {"a skill not owned", between, EquipSkills{SkillList{SkillType::calculator}},
       "<refusal:<skill:計算者>を所持していない>"},
      {"a skill twice", between, EquipSkills{SkillList{SkillType::safety, SkillType::safety}},
       "<refusal:<skill:ご安全に>が重複している>"},
      {"a number in it", coolingDown, ActivateLittleExtra{},
       "<refusal:クールダウン中（残り2戦闘）>"},
      {"the skill selection's start", battle, SetInitialSkills{SkillList{SkillType::safety}},
       "<refusal:スキルはRUN開始時に選ぶ>"},
  };
  const MarkingLanguage language;
  for (const ReasonCase& c : cases) {
    EXPECT_EQ(withheldReason(c.state, c.action, language), c.reason) << c.what;
  }
  // The rules' own answer stays the game's Japanese.
  EXPECT_EQ(refusalOf(between, EquipSkills{SkillList{SkillType::calculator}})->reason,
            "計算者を所持していない");
  EXPECT_EQ(refusalOf(between, Roll{}, language)->reason, "<refusal:戦闘中のみ>");
}

TEST(RuleTexts, ARewardChoicesLabelNamesItsSkillInTheLanguage) {
  const MarkingLanguage language;
  EXPECT_EQ(rewardLabel(skillChoice(SkillType::calculator), language), "<reward:✨ <skill:計算者>>");
  EXPECT_EQ(rewardLabel(skipRewardChoice, language), "<reward:❌ 受け取らない>");
  EXPECT_EQ(rewardLabel(hpRecoverChoice, language), "<reward:💊 HP回復+15>");
  // In the game's own language the label is the one the state holds.
  for (const RewardChoice& choice : {skillChoice(SkillType::lastStand), diceEvolutionChoice}) {
    EXPECT_EQ(rewardLabel(choice, sourceLanguage()), choice.label);
  }
  EXPECT_EQ(skillChoice(SkillType::lastStand).label, "✨ 背水の陣");
}

TEST(RuleTexts, WhatCatchesAOneIsNamedInTheLanguage) {
  const GameState s = freshRun();
  const MarkingLanguage language;
  const DicePreset& preset = dicePresets[0];
  const auto withFlags = [&](BattleFlagsChanges flags) {
    return s.copyWith({.battle = s.battle.copyWith(flags)});
  };
  EXPECT_EQ(oneCatcher(withFlags({.littleExtraActive = true}), preset, language),
            "<skill:少しの追加>");
  EXPECT_EQ(oneCatcher(withFlags({.limitBreakActive = true}), preset, language), "<item:限界突破>");
  EXPECT_EQ(oneCatcher(withFlags({.safetyNetActive = true}), preset), "セーフティネット");
  EXPECT_EQ(oneCatcher(s.copyWith({.equippedSkills = SkillList{SkillType::lifeInsurance}}), preset,
                       language),
            "<skill:生命保険>");
  EXPECT_EQ(oneCatcher(s, preset, language), std::nullopt);
}

// A language whose every translation asks for a third argument no text has.
class MisplacedLanguage final : public TextLanguage {
 public:
  std::string_view text(std::string_view, std::string_view) const override { return "{2}"; }
};

TEST(RuleTexts, ATranslationWhosePlaceholdersDoNotFitIsSaidAsTheGameSaysIt) {
  const MisplacedLanguage language;
  const GameState between = freshRun().copyWith({.view = ViewState::reward});
  EXPECT_EQ(withheldReason(between, EquipSkills{SkillList{SkillType::calculator}}, language),
            "{2}を所持していない");
  EXPECT_EQ(saidIn(language, "challenge", "挑戦レベルは0〜{}", 5), "挑戦レベルは0〜5");
  EXPECT_EQ(saidIn(language, "refusal", "戦闘中のみ"), "{2}");
}

}  // namespace
}  // namespace saikoro
