#include "core/mersenne_twister.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/rng.hpp"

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

// Saved runs replay their seed: the game's draws stay those of the standard
// engine through the standard distributions.
TEST(DefaultRng, DrawsAsTheStandardEngineThroughTheStandardDistributions) {
  for (const std::uint64_t seed : kSeeds) {
    std::mt19937_64 standard(seed);
    DefaultRng rng(seed);
    for (int i = 0; i < kDraws; ++i) {
      const int n = 1 + i % 13;
      ASSERT_EQ(rng.nextInt(n), std::uniform_int_distribution<int>(0, n - 1)(standard))
          << "seed " << seed << ", draw " << i;
      ASSERT_EQ(rng.nextDouble(), std::uniform_real_distribution<double>(0.0, 1.0)(standard))
          << "seed " << seed << ", draw " << i;
    }
  }
}

}  // namespace
}  // namespace saikoro
