#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "enums.hpp"
#include "log_message.hpp"

// One entry of the run log: a message and its arguments as values (numbers,
// and table entries by their enumeration value or their number), never as
// text. An entry is a few bytes, copied as bytes.
namespace saikoro {

struct LogEntry {
  LogMessage message{};
  std::array<std::int32_t, kMaxLogArguments> arguments{};

  bool operator==(const LogEntry&) const = default;
};

// Table entries without an enumeration of their own, by their number.
struct EnemyRef {
  int number;  // enemyNumber
};
struct PresetRef {
  int number;  // the position in the preset list
};
struct EventRef {
  int number;  // the position in the event table
};
struct EventChoiceRef {
  int number;  // eventChoiceNumber
};

namespace log_entry {

template <class T>
concept Number = std::integral<T> && !std::same_as<T, bool>;

// Whether a value of type T can stand for an argument of that kind.
template <class T>
constexpr bool fits(LogArgument kind) {
  switch (kind) {
    case LogArgument::none:
      return false;
    case LogArgument::number:
      return Number<T>;
    case LogArgument::item:
      return std::same_as<T, ItemType>;
    case LogArgument::skill:
      return std::same_as<T, SkillType>;
    case LogArgument::effect:
    case LogArgument::description:
      return std::same_as<T, EventEffectType>;
    case LogArgument::enemy:
    case LogArgument::ability:
      return std::same_as<T, EnemyRef>;
    case LogArgument::preset:
      return std::same_as<T, PresetRef>;
    case LogArgument::event:
      return std::same_as<T, EventRef>;
    case LogArgument::choiceKey:
    case LogArgument::choiceLabel:
    case LogArgument::choiceBenefit:
    case LogArgument::choiceCost:
      return std::same_as<T, EventChoiceRef>;
  }
  return false;
}

template <LogMessage message, class... Args>
constexpr bool argumentsFit() {
  if (sizeof...(Args) != argumentCount(message)) {
    return false;
  }
  std::size_t i = 0;
  return (fits<Args>(logMessageRow(message).arguments[i++]) && ...);
}

template <class T>
constexpr std::int32_t value(const T& argument) {
  if constexpr (Number<T>) {
    using Limits = std::numeric_limits<std::int32_t>;
    if constexpr (std::is_signed_v<T>) {
      return static_cast<std::int32_t>(
          std::clamp<std::int64_t>(argument, Limits::min(), Limits::max()));
    } else {
      return static_cast<std::int32_t>(std::min<std::uint64_t>(argument, Limits::max()));
    }
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int32_t>(argument);
  } else {
    return argument.number;
  }
}

}  // namespace log_entry

// The entry of `message` with `args`, checked at compile time against the
// message's arguments: their count and what each stands for.
template <LogMessage message, class... Args>
constexpr LogEntry logEntry(const Args&... args) {
  static_assert(log_entry::argumentsFit<message, Args...>(),
                "the arguments do not match the message's row in kLogMessages");
  return LogEntry{message, {log_entry::value(args)...}};
}

}  // namespace saikoro
