/*
 * Finds an event amount by the fixed wording around its digits, so "20G獲得" holds 20 gold.
 * `amountIn` reads the number at the place `amountDigits` reports.
 */
#include "event_amounts.hpp"

namespace saikoro {

bool isCostAmount(EventAmount amount) {
  return amount == EventAmount::hpCost || amount == EventAmount::maxHpCost;
}

std::optional<DigitSpan> amountDigits(std::string_view text, EventAmount amount) {
  switch (amount) {
    case EventAmount::gold:
      return digitsBefore(text, "G獲得");
    case EventAmount::heal:
      return digitsAfter(text, "HP+");
    case EventAmount::hpCost:
      // The longer mark matters: "HP-" alone would also match the maximum HP cost "最大HP-5".
      return digitsAfter(text, "即時HP-");
    case EventAmount::maxHpCost:
      return digitsAfter(text, "最大HP-");
  }
  return std::nullopt;
}

std::optional<int> amountIn(std::string_view text, EventAmount amount) {
  return numberAt(text, amountDigits(text, amount));
}

}  // namespace saikoro
