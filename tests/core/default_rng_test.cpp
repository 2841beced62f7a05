#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "core/rng.hpp"

namespace saikoro {
namespace {

// The draws every save and record made so far replays, recorded from the
// game's builds before its draws became its own arithmetic. Each sequence is
// the first 1,000 draws of a fresh DefaultRng(seed): the first few in
// clear, all of them as an FNV-1a hash of their 64-bit values (an integer
// widened, a double's bits), little-endian.
constexpr int kDraws = 1000;

std::uint64_t hashed(std::uint64_t hash, std::uint64_t value) {
  for (int byte = 0; byte < 8; ++byte) {
    hash = (hash ^ ((value >> (8 * byte)) & 0xff)) * 0x100000001b3;
  }
  return hash;
}

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;

struct IntSequence {
  std::uint64_t seed;
  int n;
  std::uint64_t hash;
  std::array<int, 6> first;
};

constexpr IntSequence kIntSequences[] = {
    {0, 1, 0x51e78e744621f425, {0, 0, 0, 0, 0, 0}},
    {0, 2, 0xa1c66bb8b0d4a204, {0, 1, 0, 1, 1, 0}},
    {0, 6, 0x62ba238a45806420, {0, 5, 0, 3, 3, 0}},
    {0, 7, 0x0560d0de7c8ad223, {1, 6, 0, 4, 3, 0}},
    {0, 12, 0xc6c3544b37428dae, {1, 11, 0, 7, 6, 0}},
    {0, 100, 0x7022b03296fd8bc0, {15, 99, 3, 59, 54, 5}},
    {1, 1, 0x51e78e744621f425, {0, 0, 0, 0, 0, 0}},
    {1, 2, 0x15413721fdf64465, {0, 0, 0, 0, 0, 1}},
    {1, 6, 0xd79937db656160a7, {0, 0, 2, 0, 2, 5}},
    {1, 7, 0xabad31e37df85a23, {0, 0, 3, 0, 2, 6}},
    {1, 12, 0xb400d0e741c74c81, {1, 1, 5, 0, 4, 10}},
    {1, 100, 0xc9b99b2d265df599, {13, 13, 45, 2, 35, 91}},
    {12345, 1, 0x51e78e744621f425, {0, 0, 0, 0, 0, 0}},
    {12345, 2, 0xf0eee0901f1c7a24, {0, 0, 1, 1, 1, 0}},
    {12345, 6, 0x1d11201e85540483, {2, 2, 4, 3, 3, 1}},
    {12345, 7, 0x52a8626534255502, {2, 2, 4, 3, 4, 1}},
    {12345, 12, 0x9d89f0484ecf88e8, {4, 4, 8, 6, 6, 2}},
    {12345, 100, 0x5a90274278f67071, {35, 40, 68, 55, 57, 20}},
    {0x0123456789abcdef, 1, 0x51e78e744621f425, {0, 0, 0, 0, 0, 0}},
    {0x0123456789abcdef, 2, 0x0302c87ab817c6c5, {1, 0, 0, 1, 1, 1}},
    {0x0123456789abcdef, 6, 0xead2815e8c66ffc6, {4, 0, 2, 4, 3, 5}},
    {0x0123456789abcdef, 7, 0x071637056a41cce5, {4, 0, 3, 5, 3, 6}},
    {0x0123456789abcdef, 12, 0x7db2614a8456eca3, {8, 0, 5, 9, 6, 10}},
    {0x0123456789abcdef, 100, 0xddf34a704b52eeaa, {71, 1, 49, 76, 56, 87}},
    {~std::uint64_t{0}, 1, 0x51e78e744621f425, {0, 0, 0, 0, 0, 0}},
    {~std::uint64_t{0}, 2, 0x9661ed430981a9a4, {0, 1, 0, 1, 1, 1}},
    {~std::uint64_t{0}, 6, 0xf65620b7bf3c6007, {0, 4, 0, 3, 5, 3}},
    {~std::uint64_t{0}, 7, 0xdf1c12941820f642, {0, 5, 0, 3, 6, 3}},
    {~std::uint64_t{0}, 12, 0xa6c341afa4852a00, {0, 8, 0, 6, 11, 6}},
    {~std::uint64_t{0}, 100, 0xb58b0ad997693f93, {2, 71, 3, 51, 93, 52}},
};

struct DoubleSequence {
  std::uint64_t seed;
  std::uint64_t hash;
  std::array<double, 3> first;
};

constexpr DoubleSequence kDoubleSequences[] = {
    {0, 0x3e1c2c43d0776006, {0x1.4741be2e5a0eep-3, 0x1.fbfa74f87c81fp-1, 0x1.442642fe065d1p-5}},
    {1, 0x62a3b019b190dbd4, {0x1.122deafddb438p-3, 0x1.175c928118c7dp-3, 0x1.ce0b479deb991p-2}},
    {12345, 0x73181a8bf78a9f71, {0x1.6e367c6f88883p-2, 0x1.9a0da12083fdp-2, 0x1.60f6d9a1deaa1p-1}},
    {0x0123456789abcdef,
     0xd2ed8662259e8298,
     {0x1.6d862c8ac73d3p-1, 0x1.2f12f6093dd33p-6, 0x1.f87aebef60394p-2}},
    {~std::uint64_t{0},
     0x1906f97131c54d25,
     {0x1.a8929e88fef22p-6, 0x1.6f92220cc5ba9p-1, 0x1.3af6cce326ab3p-5}},
};

TEST(DefaultRng, DrawsTheRecordedIntegers) {
  for (const IntSequence& expected : kIntSequences) {
    DefaultRng rng(expected.seed);
    std::uint64_t hash = kFnvOffset;
    for (int i = 0; i < kDraws; ++i) {
      const int value = rng.nextInt(expected.n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, expected.n);
      if (i < static_cast<int>(expected.first.size())) {
        EXPECT_EQ(value, expected.first[static_cast<std::size_t>(i)])
            << "seed " << expected.seed << ", nextInt(" << expected.n << ") draw " << i;
      }
      hash = hashed(hash, static_cast<std::uint64_t>(value));
    }
    EXPECT_EQ(hash, expected.hash) << "seed " << expected.seed << ", nextInt(" << expected.n << ")";
  }
}

TEST(DefaultRng, DrawsTheRecordedReals) {
  for (const DoubleSequence& expected : kDoubleSequences) {
    DefaultRng rng(expected.seed);
    std::uint64_t hash = kFnvOffset;
    for (int i = 0; i < kDraws; ++i) {
      const double value = rng.nextDouble();
      ASSERT_GE(value, 0.0);
      ASSERT_LT(value, 1.0);
      if (i < static_cast<int>(expected.first.size())) {
        EXPECT_EQ(value, expected.first[static_cast<std::size_t>(i)])
            << "seed " << expected.seed << ", nextDouble() draw " << i;
      }
      std::uint64_t bits = 0;
      std::memcpy(&bits, &value, sizeof bits);
      hash = hashed(hash, bits);
    }
    EXPECT_EQ(hash, expected.hash) << "seed " << expected.seed << ", nextDouble()";
  }
}

}  // namespace
}  // namespace saikoro
