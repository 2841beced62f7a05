#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

// Small numeric helpers shared by the rule files.
namespace saikoro {

// Round half away from zero, as every damage figure of the game is rounded.
// Saturates instead of overflowing on absurd values.
inline int roundHalfAwayFromZero(double value) {
  // Within int's range the whole part is cut off exactly and the rest
  // decides: std::round's result, without a call into the maths library
  // for every damage figure.
  if (value > -0x1p31 && value < 0x1p31) {
    const auto whole = static_cast<long long>(value);
    const double rest = value - static_cast<double>(whole);
    const long long rounded = whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
    return static_cast<int>(std::clamp<long long>(rounded, INT_MIN, INT_MAX));
  }
  const double rounded = std::round(value);
  if (rounded >= static_cast<double>(INT_MAX)) {
    return INT_MAX;
  }
  if (rounded <= static_cast<double>(INT_MIN)) {
    return INT_MIN;
  }
  return static_cast<int>(rounded);
}

inline int clampInt(int value, int low, int high) {
  return std::clamp(value, low, high);
}

// a + b without overflow: the bank of an endless turn stops at INT_MAX.
inline int saturatingAdd(int a, int b) {
  if (b > 0 && a > INT_MAX - b) {
    return INT_MAX;
  }
  return a + b;
}

}  // namespace saikoro
