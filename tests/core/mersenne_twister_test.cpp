#include "core/mersenne_twister.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace saikoro {
namespace {

// Seeds at the edges and in between; 1,000 draws cross more than three
// rounds of the 312-word state.
constexpr std::uint64_t kSeeds[] = {0, 1, 5489, 0x0123456789abcdef, ~std::uint64_t{0}};
constexpr int kDraws = 1000;

TEST(MersenneTwister64, DrawsTheNumbersOfTheStandardEngine) {
  for (const std::uint64_t seed : kSeeds) {
    std::mt19937_64 standard(seed);
    MersenneTwister64 twister(seed);
    for (int i = 0; i < kDraws; ++i) {
      ASSERT_EQ(twister(), standard()) << "seed " << seed << ", draw " << i;
    }
  }
}

}  // namespace
}  // namespace saikoro
