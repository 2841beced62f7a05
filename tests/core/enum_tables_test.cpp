// The game's tables keyed by an enumeration hold one entry per value, in
// the enumeration's declaration order: the rules look them up by a value's
// place.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/game_data.hpp"

namespace saikoro {
namespace {

struct TableSize {
  const char* table;
  std::size_t entries;
  std::size_t values;  // of the enumeration it is keyed by
};

TEST(EnumerationTables, HoldOneEntryPerValue) {
  const TableSize tables[] = {
      {"itemNames", itemNames.size(), allValues<ItemType>().size()},
      {"itemSpecs", itemSpecs.size(), allValues<ItemType>().size()},
      {"shopRows", shopRows.size(), allValues<ItemType>().size()},
      {"skills", skills.size(), allValues<SkillType>().size()},
      {"effectNames", effectNames.size(), allValues<EventEffectType>().size()},
      {"effectIcons", effectIcons.size(), allValues<EventEffectType>().size()},
      {"effectDescriptions", effectDescriptions.size(), allValues<EventEffectType>().size()},
  };
  for (const TableSize& t : tables) {
    EXPECT_EQ(t.entries, t.values) << t.table;
  }
}

TEST(EnumerationTables, FollowTheDeclarationOrder) {
  for (const ItemType item : allValues<ItemType>()) {
    const auto i = static_cast<std::size_t>(item);
    EXPECT_EQ(itemSpecs[i].name, itemNames[i]) << toString(item);
    EXPECT_EQ(shopRows[i].itemName, itemNames[i]) << toString(item);
  }
  // The skills' order: GameDataConsistency.SkillTableIsKeyedInDeclarationOrder.
  // Each description names its effect first.
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    const auto i = static_cast<std::size_t>(effect);
    EXPECT_TRUE(effectDescriptions[i].starts_with(std::string(effectNames[i]) + "："))
        << toString(effect);
  }
}

}  // namespace
}  // namespace saikoro
