#pragma once

#include <cstdint>

namespace saikoro::sim {

struct Interval {
  double low = 0.0;
  double high = 0.0;
};

// z for a two-sided 95% interval.
inline constexpr double kZ95 = 1.959963984540054;

// The Wilson score interval of a success rate: unlike the plain normal
// interval it stays within 0..1 and is sound for rates near 0 or 1 and for
// few trials. No trials give the whole range 0..1.
Interval wilsonInterval(std::int64_t successes, std::int64_t trials, double z = kZ95);

}  // namespace saikoro::sim
