/*
 * Defines the game's enumerations and converts their values to and from names at compile time. The
 * three templates at the end rest on `EnumNames`: a value's number is its position in the names
 * array. That holds only while enumerators count from 0 without gaps and each array lists the
 * names in the same order. A value added to an enumeration needs its name, and the array's size,
 * changed with it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace saikoro {

enum class ViewState { battle, reward, shop, event, bossPrep, runEnd };
enum class RunOutcome { win, lose };
// The order also fixes the positions in `itemNames`, so moving a value here means moving its
// display name there.
enum class ItemType {
  rerollToken,
  safetyNet,
  doubler,
  limitBreak,
  allInSwitch,
  healPack,
  armorPlating,
  purifier
};
// `skillOf` uses these numbers as positions in the `skills` table, so both must keep the same
// order.
enum class SkillType { lifeInsurance, safety, littleExtra, lastStand, calculator };
// Names, icons and descriptions of effects are three separate tables indexed by these numbers; a
// new value needs an entry in each.
enum class EventEffectType { warp, recoil, foresight, focus, blessing, vulnerable, inconsistency };
enum class RewardChoiceType { diceAdjustment, diceEvolution, hpRecover, skill, skipReward };

// The value names of each enumeration, in declaration order.
template <class E>
struct EnumNames;

template <>
struct EnumNames<ViewState> {
  static constexpr std::array<std::string_view, 6> names{"battle", "reward",   "shop",
                                                         "event",  "bossPrep", "runEnd"};
};
template <>
struct EnumNames<RunOutcome> {
  static constexpr std::array<std::string_view, 2> names{"win", "lose"};
};
template <>
struct EnumNames<ItemType> {
  static constexpr std::array<std::string_view, 8> names{"rerollToken",  "safetyNet",   "doubler",
                                                         "limitBreak",   "allInSwitch", "healPack",
                                                         "armorPlating", "purifier"};
};
template <>
struct EnumNames<SkillType> {
  static constexpr std::array<std::string_view, 5> names{"lifeInsurance", "safety", "littleExtra",
                                                         "lastStand", "calculator"};
};
template <>
struct EnumNames<EventEffectType> {
  static constexpr std::array<std::string_view, 7> names{
      "warp", "recoil", "foresight", "focus", "blessing", "vulnerable", "inconsistency"};
};
template <>
struct EnumNames<RewardChoiceType> {
  static constexpr std::array<std::string_view, 5> names{"diceAdjustment", "diceEvolution",
                                                         "hpRecover", "skill", "skipReward"};
};

// Every value of an enumeration, in declaration order.
template <class E>
constexpr auto allValues() {
  // The count comes from the names, not from the enumeration itself, so a value without a name
  // would not be listed.
  constexpr std::size_t n = EnumNames<E>::names.size();
  std::array<E, n> values{};
  for (std::size_t i = 0; i < n; ++i) {
    values[i] = static_cast<E>(i);
  }
  return values;
}

// The value name: toString(ViewState::bossPrep) is "bossPrep".
template <class E>
constexpr std::string_view toString(E value) {
  // The position is not checked: `value` must be a declared enumerator with a name in the array.
  return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

// The value with that exact name, or absent.
template <class E>
constexpr std::optional<E> enumFromString(std::string_view name) {
  for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
    // The comparison is exact and case-sensitive: "bossPrep" gives `ViewState::bossPrep`,
    // "bossprep" gives nothing.
    if (EnumNames<E>::names[i] == name) {
      return static_cast<E>(i);
    }
  }
  return std::nullopt;
}

}  // namespace saikoro
