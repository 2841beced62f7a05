#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace saikoro {

// The value names of each enumeration, in declaration order.
template <class E>
struct EnumNames;

namespace enum_names {

// The names in a list as an enumeration declares them ("a, b, c").
constexpr std::size_t count(std::string_view list) {
  std::size_t names = 1;
  for (const char c : list) {
    names += c == ',' ? 1 : 0;
  }
  return names;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> split(std::string_view list) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    while (name.starts_with(' ')) {
      name.remove_prefix(1);
    }
    while (name.ends_with(' ')) {
      name.remove_suffix(1);
    }
    names[i] = name;
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return names;
}

// Every name a plain identifier, none left empty: a value given its own
// number (`a = 3`) would no longer be named by its place, and an empty name
// (`a, , b`) names no value.
constexpr bool plainNames(std::string_view list) {
  bool nameSeen = false;
  for (const char c : list) {
    if (c == ',') {
      if (!nameSeen) {
        return false;
      }
      nameSeen = false;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_') {
      nameSeen = true;
    } else if (c != ' ') {
      return false;
    }
  }
  return nameSeen;
}

}  // namespace enum_names

// Declares `enum class Name { values... }` and its EnumNames from the one
// list, so the names cover every value, in order. A value takes one byte:
// the state holds many of them and is copied at every step.
#define SAIKORO_ENUM(Name, ...)                                                                 \
  enum class Name : std::uint8_t { __VA_ARGS__ };                                               \
  static_assert(::saikoro::enum_names::plainNames(#__VA_ARGS__),                                \
                "the values of " #Name " take their numbers from their places");                \
  template <>                                                                                   \
  struct EnumNames<Name> {                                                                      \
    static constexpr auto names =                                                               \
        ::saikoro::enum_names::split<::saikoro::enum_names::count(#__VA_ARGS__)>(#__VA_ARGS__); \
  }

SAIKORO_ENUM(ViewState, battle, reward, shop, event, bossPrep, runEnd);
SAIKORO_ENUM(RunOutcome, win, lose);
SAIKORO_ENUM(ItemType, rerollToken, safetyNet, doubler, limitBreak, allInSwitch, healPack,
             armorPlating, purifier);
SAIKORO_ENUM(SkillType, lifeInsurance, safety, littleExtra, lastStand, calculator);
SAIKORO_ENUM(EventEffectType, warp, recoil, foresight, focus, blessing, vulnerable, inconsistency);
SAIKORO_ENUM(RewardChoiceType, diceAdjustment, diceEvolution, hpRecover, skill, skipReward);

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

// The value name: toString(ViewState::bossPrep) is "bossPrep". Only for
// enumerations: a test's QCOMPARE of a pointer to one of the game's types
// must not find it.
template <class E>
requires std::is_enum_v<E>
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
