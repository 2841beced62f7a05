#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace saikoro {

// The 64-bit Mersenne Twister: the very numbers of std::mt19937_64 for the
// same seed, so that a seed replays the same run on any build. The standard
// engine works out all 312 words of its state when seeded and again at the
// first draw; this one works out each word when a draw first needs it. A
// run draws a few hundred numbers at most, and the balance simulator seeds
// a fresh engine for every run, so most of that work is never done.
class MersenneTwister64 {
 public:
  using result_type = std::uint64_t;

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  explicit MersenneTwister64(result_type seed) { m_words[0] = seed; }

  result_type operator()() {
    // Until the first round of the state is done, the seed words that this
    // draw reads may not exist yet: they are worked out a block at a time,
    // as far as the next few draws read.
    if (m_seeded < kWords && m_next + kShift >= m_seeded) {
      seedUpTo(m_next + kShift + kSeedBlock < kWords ? m_next + kShift + kSeedBlock : kWords);
    }
    const std::size_t k = m_next;
    const std::size_t after = k + 1 == kWords ? 0 : k + 1;
    const std::size_t shifted = k + kShift < kWords ? k + kShift : k + kShift - kWords;
    const result_type mixed = (m_words[k] & kUpperMask) | (m_words[after] & kLowerMask);
    const result_type renewed = m_words[shifted] ^ (mixed >> 1) ^ ((mixed & 1) != 0 ? kTwist : 0);
    m_words[k] = renewed;
    m_next = after;
    return tempered(renewed);
  }

 private:
  static constexpr std::size_t kWords = 312;
  static constexpr std::size_t kShift = 156;
  static constexpr result_type kUpperMask = ~result_type{0} << 31;
  static constexpr result_type kLowerMask = ~kUpperMask;
  static constexpr result_type kTwist = 0xb5026f5aa96619e9;
  static constexpr result_type kSeedFactor = 6364136223846793005;
  static constexpr std::size_t kSeedBlock = 16;

  // Works out the seed words up to (not including) `count`. The count and
  // the last word stay in locals: a store into the words could otherwise
  // change them, as far as the compiler knows, and they would be read
  // again for every word.
  void seedUpTo(std::size_t count) {
    std::size_t next = m_seeded;
    result_type word = m_words[next - 1];
    for (; next < count; ++next) {
      word = kSeedFactor * (word ^ (word >> 62)) + next;
      m_words[next] = word;
    }
    m_seeded = next;
  }

  static result_type tempered(result_type word) {
    word ^= (word >> 29) & 0x5555555555555555;
    word ^= (word << 17) & 0x71d67fffeda60000;
    word ^= (word << 37) & 0xfff7eee000000000;
    return word ^ (word >> 43);
  }

  std::array<result_type, kWords> m_words;
  std::size_t m_seeded = 1;  // seed words worked out so far
  std::size_t m_next = 0;    // the word the next draw renews
};

}  // namespace saikoro
