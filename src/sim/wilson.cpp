/*
 * Computes the Wilson score interval for a share of successes.
 */
#include "sim/wilson.hpp"

#include <algorithm>
#include <cmath>

namespace saikoro::sim {

Interval wilsonInterval(std::int64_t successes, std::int64_t trials, double z) {
  // No trials say nothing, so the whole range is returned.
  if (trials <= 0) {
    return {0.0, 1.0};
  }
  const auto n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double z2 = z * z;
  const double denominator = 1.0 + z2 / n;
  const double centre = (p + z2 / (2.0 * n)) / denominator;
  const double half = z / denominator * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
  // For 0 of 10 with z at 1.96, centre and half are both about 0.139, giving roughly 0 to 0.278;
  // the clamps catch rounding past either end.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace saikoro::sim
