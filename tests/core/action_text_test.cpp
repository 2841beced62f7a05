#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/action.hpp"

namespace saikoro {
namespace {

// Every kind of action prints as its script line and parses back to itself.
TEST(ActionText, EveryActionPrintsAsItsScriptLineAndParsesBack) {
  // A new kind of action needs a row here, or the count of kinds below falls short. The two skill
  // lists appear both filled and empty, since their argument count may be zero.
  const std::vector<std::pair<Action, std::string>> cases{
      {SetInitialSkills{{SkillType::lifeInsurance, SkillType::calculator}},
       "setInitialSkills lifeInsurance calculator"},
      {SetInitialSkills{}, "setInitialSkills"},
      {Roll{}, "roll"},
      {Stop{}, "stop"},
      {AcceptDeath{}, "acceptDeath"},
      {LeaveShop{}, "leaveShop"},
      {Buy{2}, "buy 2"},
      {RerollShop{}, "rerollShop"},
      {NextFromReward{}, "nextFromReward"},
      {SelectReward{1}, "selectReward 1"},
      {PickEvent{0}, "pickEvent 0"},
      {BossShop{}, "bossShop"},
      {BossHeal{}, "bossHeal"},
      {ShowEffectDescription{EventEffectType::inconsistency},
       "showEffectDescription inconsistency"},
      {ActivateLittleExtra{}, "activateLittleExtra"},
      {UseItem{ItemType::armorPlating}, "useItem armorPlating"},
      {EquipSkills{{SkillType::littleExtra, SkillType::safety}}, "equipSkills littleExtra safety"},
      {EquipSkills{}, "equipSkills"},
  };
  std::set<std::size_t> kinds;
  for (const auto& [action, line] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(toString(action), line);
    EXPECT_EQ(parseAction(line), action);
    EXPECT_TRUE(isActionName(actionName(action)));
    // The index names the variant's alternative, and the set counts repeats once: the 18 rows give
    // 16 kinds.
    kinds.insert(action.index());
  }
  EXPECT_EQ(kinds.size(), std::variant_size_v<Action>);
  EXPECT_EQ(actionSyntax().size(), std::variant_size_v<Action>);
}

TEST(ActionText, BadLinesAreRefusedWithAMessage) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"dance", "unknown action \"dance\""},
      {"buy", "expected 1 argument, got 0 (usage: buy I)"},
      {"buy two", "\"two\" is not an integer"},
      {"roll 1", "expected 0 arguments, got 1 (usage: roll)"},
      {"useItem potion",
       "unknown item \"potion\" (one of rerollToken, safetyNet, doubler, "
       "limitBreak, allInSwitch, healPack, armorPlating, purifier)"},
      {"", "no action given"},
      // A list of skills holds each skill twice at most.
      {"equipSkills safety safety safety safety safety safety safety safety safety safety safety",
       "11 skills named, at most 10"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    try {
      parseAction(line);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

}  // namespace
}  // namespace saikoro
