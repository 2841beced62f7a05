/*
 * Supplies the random numbers the rules ask for, either from a seeded engine or from a prepared
 * queue. Both scripted draw methods take the same path: count the request, fall back or throw on
 * an empty queue, check the front entry's type and range, and only then remove it. Entries leave
 * in the order they were added, so a script must list its draws in the order the rules ask for
 * them.
 */
#include "rng.hpp"

#include <fmt/format.h>

#include <random>

namespace saikoro {

DefaultRng::DefaultRng() : m_engine(std::random_device{}()) {}

DefaultRng::DefaultRng(std::uint64_t seed) : m_engine(seed) {}

int DefaultRng::nextInt(int n) {
  // Both bounds are inclusive, so n = 6 yields 0..5; n below 1 would give the distribution an
  // invalid range.
  return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

double DefaultRng::nextDouble() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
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
