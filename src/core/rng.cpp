#include "rng.hpp"

#include <fmt/format.h>

namespace saikoro {
namespace {

// The 128-bit product of two words, as its high and low word.
struct WideProduct {
  std::uint64_t high;
  std::uint64_t low;
};

// One multiplication where the compiler has 128-bit integers; four of the
// halves, with the same result, where it has not.
WideProduct multiply(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  constexpr std::uint64_t kHalf = 0xffffffff;
  const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
  const std::uint64_t highLow = (a >> 32) * (b & kHalf);
  const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  // At most 2 * (2^32 - 1) + (2^32 - 1)^2 = 2^64 - 1: no carry is lost.
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + lowHigh;
  return {highHigh + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kHalf)};
#endif
}

}  // namespace

DefaultRng::DefaultRng(std::uint64_t seed) : m_engine(seed) {}

// Lemire's nearly divisionless method: the high word of word * n, drawn
// again while the low word falls among the 2^64 mod n values that would
// favour the smaller results. These are the numbers the game has always
// drawn (GCC's std::uniform_int_distribution on a 64-bit engine).
int DefaultRng::nextInt(int n) {
  const auto range = static_cast<std::uint64_t>(n);
  WideProduct product = multiply(m_engine(), range);
  if (product.low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    while (product.low < threshold) {
      product = multiply(m_engine(), range);
    }
  }
  return static_cast<int>(product.high);
}

// One word over 2^64, the word rounded to the nearest double; a word that
// rounds up to 2^64 gives the largest double below 1 instead. These are the
// numbers of GCC's std::generate_canonical on a 64-bit engine.
double DefaultRng::nextDouble() {
  constexpr double kBelowOne = 1.0 - 0x1p-53;
  const double value = static_cast<double>(m_engine()) * 0x1p-64;
  return value < 1.0 ? value : kBelowOne;
}

ScriptedRng::ScriptedRng(std::initializer_list<Draw> draws) : m_draws(draws) {}

void ScriptedRng::pushInt(int value) {
  m_draws.emplace_back(value);
}

void ScriptedRng::pushDouble(double value) {
  m_draws.emplace_back(value);
}

void ScriptedRng::setFallback(std::unique_ptr<Rng> fallback) {
  m_fallback = std::move(fallback);
}

int ScriptedRng::nextInt(int n) {
  // Counted before any check, so error messages number requests from 1, and requests answered by
  // the fallback count too.
  ++m_drawn;
  if (m_draws.empty()) {
    if (m_fallback) {
      return m_fallback->nextInt(n);
    }
    throw ScriptError(
        fmt::format("draw {}: nextInt({}) asked, but no scripted draw is left", m_drawn, n));
  }
  const Draw draw = m_draws.front();
  if (!std::holds_alternative<int>(draw)) {
    throw ScriptError(fmt::format("draw {}: nextInt({}) asked, but the next scripted draw is {}",
                                  m_drawn, n, std::get<double>(draw)));
  }
  const int value = std::get<int>(draw);
  if (value < 0 || value >= n) {
    throw ScriptError(fmt::format("draw {}: nextInt({}) asked, but the scripted {} is not in 0..{}",
                                  m_drawn, n, value, n - 1));
  }
  // A refused draw has thrown before this point and stays at the front, leaving remaining()
  // unchanged.
  m_draws.pop_front();
  return value;
}

double ScriptedRng::nextDouble() {
  ++m_drawn;
  if (m_draws.empty()) {
    if (m_fallback) {
      return m_fallback->nextDouble();
    }
    throw ScriptError(
        fmt::format("draw {}: nextDouble() asked, but no scripted draw is left", m_drawn));
  }
  const Draw draw = m_draws.front();
  if (!std::holds_alternative<double>(draw)) {
    throw ScriptError(
        fmt::format("draw {}: nextDouble() asked, but the next scripted draw is the integer {}",
                    m_drawn, std::get<int>(draw)));
  }
  const double value = std::get<double>(draw);
  if (value < 0.0 || value >= 1.0) {
    throw ScriptError(fmt::format(
        "draw {}: nextDouble() asked, but the scripted {} is not in [0, 1)", m_drawn, value));
  }
  m_draws.pop_front();
  return value;
}

}  // namespace saikoro
