#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Numbers written inside the game's texts (event choices carry their
// amounts in words such as "20G獲得" or "即時HP-10"). Plain scans rather than
// regular expressions: an event choice is taken often in the balance
// simulator, and a regular expression search costs more than the rest of
// the choice together.
namespace saikoro {

// Where a number sits in a text: its digits' first byte and their count.
struct DigitSpan {
  std::size_t first = 0;
  std::size_t count = 0;
};

// The digits that numberAfter and numberBefore read, found the same way.
std::optional<DigitSpan> digitsAfter(std::string_view text, std::string_view opening,
                                     std::string_view closing = {});
std::optional<DigitSpan> digitsBefore(std::string_view text, std::string_view marker);

// The number whose digits `span` marks in `text`; absent without a span or
// when the digits do not fit an int.
std::optional<int> numberAt(std::string_view text, std::optional<DigitSpan> span);

// The ASCII digits right after the first `opening` that is followed by at
// least one digit and then by `closing`: numberAfter("HP+10", "HP+") is 10,
// numberAfter("x(3)", "(", ")") is 3. Absent when no `opening` qualifies or
// the digits do not fit an int.
std::optional<int> numberAfter(std::string_view text, std::string_view opening,
                               std::string_view closing = {});

// The ASCII digits right before the first `marker` that has at least one
// digit before it: numberBefore("20G獲得", "G獲得") is 20. Absent when no
// `marker` qualifies or the digits do not fit an int.
std::optional<int> numberBefore(std::string_view text, std::string_view marker);

}  // namespace saikoro
