#include "game_data.hpp"

#include <cstddef>
#include <span>

namespace saikoro {
namespace {

struct EvolutionRow {
  std::string_view presetId;
  std::array<std::array<int, 2>, 3> faces;  // to 8, 10 and 12 faces
};

constexpr std::array<EvolutionRow, 4> evolutionTable{{
    {"normal", {{{3, 4}, {1, 6}, {2, 5}}}},
    {"stable", {{{3, 3}, {1, 5}, {4, 4}}}},
    {"attack", {{{5, 7}, {1, 8}, {6, 5}}}},
    {"gamble", {{{1, 8}, {1, 8}, {7, 6}}}},
}};

// Takes any of the enumerations, whose values number from 0 in declaration order.
constexpr std::size_t indexOf(auto value) {
  return static_cast<std::size_t>(value);
}

// Every enemy in the order of its number.
constexpr auto allEnemies = [] {
  std::array<EnemyTemplate, normalEnemies.size() + midBosses.size() + bosses.size()> all{};
  std::size_t next = 0;
  for (const auto& table :
       {std::span<const EnemyTemplate>(normalEnemies), std::span<const EnemyTemplate>(midBosses),
        std::span<const EnemyTemplate>(bosses)}) {
    for (const EnemyTemplate& enemy : table) {
      all[next++] = enemy;
    }
  }
  return all;
}();

}  // namespace

int enemyNumber(std::string_view id) {
  for (std::size_t i = 0; i < allEnemies.size(); ++i) {
    if (allEnemies[i].id == id) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const EnemyTemplate& enemyTemplate(int number) {
  static constexpr EnemyTemplate none{"", "", 0, 0, false, false, std::nullopt};
  if (number < 0 || static_cast<std::size_t>(number) >= allEnemies.size()) {
    return none;
  }
  return allEnemies[static_cast<std::size_t>(number)];
}

int presetNumber(std::string_view id) {
  for (std::size_t i = 0; i < dicePresets.size(); ++i) {
    if (dicePresets[i].id == id) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string_view itemName(ItemType item) {
  return itemNames[indexOf(item)];
}

std::optional<ItemType> itemTypeFromName(std::string_view name) {
  for (ItemType item : allValues<ItemType>()) {
    // Nothing is trimmed or normalised, so a stray space means no match; `nameBeforeGain` trims
    // its text beforehand.
    if (itemName(item) == name) {
      return item;
    }
  }
  return std::nullopt;
}

std::optional<ItemSpecX> findItemEntry(std::string_view name) {
  for (const ItemSpecX& entry : itemSpecs) {
    if (entry.name == name) {
      return entry;
    }
  }
  return std::nullopt;
}

const Skill& skillOf(SkillType type) {
  // The row's own `type` is not compared, so a row out of order would silently give the wrong
  // skill.
  return skills[indexOf(type)];
}

std::string_view effectName(EventEffectType effect) {
  return effectNames[indexOf(effect)];
}
std::string_view effectIcon(EventEffectType effect) {
  return effectIcons[indexOf(effect)];
}

std::optional<std::string_view> effectDescription(EventEffectType effect) {
  const std::size_t i = indexOf(effect);
  if (i >= effectDescriptions.size()) {
    return std::nullopt;
  }
  return effectDescriptions[i];
}

std::optional<std::array<int, 2>> evolutionFaces(std::string_view presetId, int newFaceCount) {
  // Guards the division below: 9 would otherwise round down to row entry 0 and pass for 8 faces.
  if (newFaceCount != 8 && newFaceCount != 10 && newFaceCount != 12) {
    return std::nullopt;
  }
  for (const EvolutionRow& row : evolutionTable) {
    if (row.presetId == presetId) {
      // Maps 8, 10 and 12 to 0, 1 and 2. For "attack" and 10 faces, (10 - 8) / 2 is 1, which gives
      // the faces 1 and 8.
      return row.faces[static_cast<std::size_t>((newFaceCount - 8) / 2)];
    }
  }
  return std::nullopt;
}

}  // namespace saikoro
