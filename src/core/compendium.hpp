#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance.hpp"
#include "enums.hpp"
#include "text_language.hpp"

// The compendium: every item, skill, enemy, boss, event and timed effect of
// the game's tables, each told in its numbers, and what a run meets, uses
// and wins with of them.
namespace saikoro {

enum class CompendiumKind { item, skill, enemy, boss, event, effect };
template <>
struct EnumNames<CompendiumKind> {
  static constexpr std::array<std::string_view, 6> names{"item", "skill", "enemy",
                                                         "boss", "event", "effect"};
};

struct CompendiumEntry {
  CompendiumKind kind = CompendiumKind::item;
  // Stable across versions of the game: what the run history keeps, e.g.
  // "item.doubler", "enemy.m1", "event.2".
  std::string key;
  std::string_view name;         // the table's name, in Japanese
  std::string_view nameContext;  // the kind of text the name is ("item", "enemy" …)
  std::string_view icon;
  std::size_t index = 0;  // position in its own table (ItemType, the boss table …)
};

// Room for every entry: 8 items, 5 skills, the 5 enemies the floors below
// the boss's hold, 4 bosses, 5 events and 7 timed effects.
inline constexpr std::size_t kCompendiumRoom = 64;

// Every entry in the compendium's order: items, skills, enemies (by floor),
// bosses, events, timed effects, each in its table's order.
const std::vector<CompendiumEntry>& compendiumEntries();
// The position of the entry of `key`, or absent.
std::optional<std::size_t> compendiumPosition(std::string_view key);
std::size_t compendiumPosition(ItemType item);
std::size_t compendiumPosition(SkillType skill);
std::size_t compendiumPosition(EventEffectType effect);
// The entry of an enemy id (n1 … m2, boss1 … boss4), or absent.
std::optional<std::size_t> enemyCompendiumPosition(std::string_view enemyId);
std::size_t eventCompendiumPosition(int eventIndex);

// What the entry does, a line each, with its numbers from the tables the
// rules read, in `language`.
std::vector<std::string> compendiumLines(const CompendiumEntry& entry, const Balance& balance,
                                         const TextLanguage& language);
// The other entries whose names its lines name ("集中" in an event's
// choice, "歪み" …), each once, in the compendium's order.
std::vector<std::size_t> compendiumKeywords(const CompendiumEntry& entry, const Balance& balance,
                                            const TextLanguage& language);
// How a player meets an entry not met yet, in `language`.
std::string howToMeet(const CompendiumEntry& entry, const TextLanguage& language);

// Entries by position: what a run met, used and won with.
using CompendiumSet = std::bitset<kCompendiumRoom>;
struct Discoveries {
  CompendiumSet met;
  CompendiumSet used;
  CompendiumSet won;
  bool operator==(const Discoveries&) const = default;
};

}  // namespace saikoro
