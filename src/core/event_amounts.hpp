#pragma once

#include <optional>
#include <string_view>

#include "text_numbers.hpp"

// The amounts an event choice carries in its texts: the gold and the hit
// points its benefit gives, the hit points and maximum hit points its cost
// takes. The event rules read them here, and the balance simulator changes
// them here.
namespace saikoro {

enum class EventAmount { gold, heal, hpCost, maxHpCost };

// The amount is written in the choice's cost text (else in its benefit).
bool isCostAmount(EventAmount amount);

// Where the amount's digits sit in `text`, or absent when it names none.
std::optional<DigitSpan> amountDigits(std::string_view text, EventAmount amount);

// The amount written in `text`, or absent.
std::optional<int> amountIn(std::string_view text, EventAmount amount);

}  // namespace saikoro
