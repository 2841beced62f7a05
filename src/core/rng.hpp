#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "mersenne_twister.hpp"

namespace saikoro {

// The run's single random source. Every rule draws through it, in the order
// its rule gives, so a run is replayed exactly by replaying its draws.
class Rng {
 public:
  virtual ~Rng() = default;
  // Uniform in 0..n-1. Callers pass n >= 1.
  virtual int nextInt(int n) = 0;
  // Uniform in [0, 1).
  virtual double nextDouble() = 0;
};

// The game's source: a 64-bit Mersenne Twister (the numbers of
// std::mt19937_64) whose words become integers and reals by the game's own
// arithmetic, never a standard library's distribution, so a seed gives the
// same run with every compiler and on every platform.
class DefaultRng final : public Rng {
 public:
  explicit DefaultRng(std::uint64_t seed);

  int nextInt(int n) override;
  double nextDouble() override;

 private:
  MersenneTwister64 m_engine;
};

// Raised by ScriptedRng when the rules ask for a draw that the script does
// not hold.
class ScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Answers from a queue of typed draws, for tests and scenario scripts. It
// refuses, with a ScriptError naming the problem, a draw of the other type,
// an integer not below n, and a draw from an empty queue. With a fallback
// source, draws past the end of the queue come from that source instead.
class ScriptedRng final : public Rng {
 public:
  using Draw = std::variant<int, double>;

  ScriptedRng() = default;
  ScriptedRng(std::initializer_list<Draw> draws);

  void pushInt(int value);
  void pushDouble(double value);
  void setFallback(std::unique_ptr<Rng> fallback);

  // Draws still waiting in the queue.
  std::size_t remaining() const { return m_draws.size(); }

  int nextInt(int n) override;
  double nextDouble() override;

 private:
  std::deque<Draw> m_draws;
  std::unique_ptr<Rng> m_fallback;
  std::size_t m_drawn = 0;
};

}  // namespace saikoro
