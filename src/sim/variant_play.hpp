#pragma once

#include <atomic>
#include <cstdint>

#include "sim/partial_report.hpp"
#include "sim/policy.hpp"

namespace saikoro::sim {

// Plays the runs of `outcome`'s shard for each of its variants in turn,
// with the variant's balance in force, on `threads` threads, and fills in
// the variants' results. Every finished run is counted in `completed` when
// given. Throws what simulate() throws.
void playVariants(Outcome& outcome, int threads, const Policy& policy,
                  std::atomic<std::int64_t>* completed = nullptr);

}  // namespace saikoro::sim
