#include "core/game_data.hpp"

#include <gtest/gtest.h>

namespace saikoro {
namespace {

TEST(ItemTypeFromName, FindsExactNamesOnly) {
  EXPECT_EQ(itemTypeFromName("限界突破"), ItemType::limitBreak);
  EXPECT_EQ(itemTypeFromName("浄化装置"), ItemType::purifier);
  // A trailing space is enough to miss, as names are not trimmed.
  EXPECT_EQ(itemTypeFromName("限界突破 "), std::nullopt);
  EXPECT_EQ(itemTypeFromName("OTK"), std::nullopt);
  EXPECT_EQ(itemTypeFromName(""), std::nullopt);
}

TEST(ItemTypeFromName, EveryItemNameLeadsBackToItsType) {
  for (ItemType item : allValues<ItemType>()) {
    // Would fail if two items shared a name, since one of them would lead back to the other.
    EXPECT_EQ(itemTypeFromName(itemName(item)), item) << toString(item);
  }
}

TEST(GameDataLookups, MissingKeysAreAbsent) {
  EXPECT_EQ(findItemEntry("増設装甲")->price, 15);
  EXPECT_FALSE(findItemEntry("OTK").has_value());
  EXPECT_FALSE(evolutionFaces("test", 8).has_value());
  EXPECT_FALSE(evolutionFaces("normal", 6).has_value());
  EXPECT_EQ(evolutionFaces("normal", 8), (std::array<int, 2>{3, 4}));
  EXPECT_EQ(evolutionFaces("gamble", 12), (std::array<int, 2>{7, 6}));
}

TEST(GameDataConsistency, EveryShopRowNamesAnItemWithASpecification) {
  for (const ShopRow& row : shopRows) {
    EXPECT_TRUE(itemTypeFromName(row.itemName).has_value()) << row.itemName;
    EXPECT_TRUE(findItemEntry(row.itemName).has_value()) << row.itemName;
  }
}

TEST(GameDataConsistency, SkillTableIsKeyedInDeclarationOrder) {
  for (SkillType type : allValues<SkillType>()) {
    EXPECT_EQ(skillOf(type).type, type);
  }
}

// Each boss has its ability's row, in the bosses' order, and each row does
// one thing.
TEST(GameDataConsistency, EveryBossHasOneAbilityInItsOrder) {
  ASSERT_EQ(bossAbilities.size(), bosses.size());
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    const BossAbility& ability = bossAbilities[i];
    EXPECT_EQ(ability.enemyId, bosses[i].id);
    const int parts = int{ability.guard.has_value()} + int{ability.evasion.has_value()} +
                      int{ability.jamsEveryRoll} + int{ability.jamTrigger.has_value()};
    EXPECT_EQ(parts, 1) << ability.enemyId;
  }
}

TEST(Enumerations, NamesRoundTrip) {
  EXPECT_EQ(toString(ViewState::bossPrep), "bossPrep");
  EXPECT_EQ(enumFromString<EventEffectType>("inconsistency"), EventEffectType::inconsistency);
  // Matching respects case: the enumerator is spelled rerollToken.
  EXPECT_EQ(enumFromString<ItemType>("RerollToken"), std::nullopt);
}

}  // namespace
}  // namespace saikoro
