#include "sim/simulation.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "core/balance.hpp"
#include "sim/run_player.hpp"
#include "sim/seeds.hpp"
#include "sim/turn_odds.hpp"

namespace saikoro::sim {
namespace {

// Runs handed to a thread at a time: large enough that the shared counter
// is rarely touched, small enough that threads finish together.
constexpr std::int64_t kChunk = 64;

// Rounding down at both ends leaves no gap between shards: 10 runs in 3 shards give [0, 3), [3, 6)
// and [6, 10).
std::int64_t shardRuns(const SimulationConfig& config) {
  return config.shard.endRun(config.runs) - config.shard.firstRun(config.runs);
}

std::int64_t totalRuns(const SimulationConfig& config) {
  return shardRuns(config) * static_cast<std::int64_t>(config.presets.size());
}

class Worker {
 public:
  Worker(const SimulationConfig& config, const Policy& policy, std::atomic<std::int64_t>& next,
         std::atomic<std::int64_t>* completed)
      : m_config(config),
        m_policy(policy),
        m_next(next),
        m_completed(completed),
        m_tallies(config.presets.size()) {}

  void operator()() {
    const std::int64_t total = totalRuns(m_config);
    // fetch_add hands every chunk to one worker only. The counter may run past the total, which
    // simply ends the loop.
    for (std::int64_t begin = m_next.fetch_add(kChunk); begin < total;
         begin = m_next.fetch_add(kChunk)) {
      const std::int64_t end = std::min(total, begin + kChunk);
      for (std::int64_t job = begin; job < end; ++job) {
        play(job);
      }
      if (m_completed != nullptr) {
        // Relaxed is enough because the count publishes no other data; the tallies are read only
        // after the join.
        m_completed->fetch_add(end - begin, std::memory_order_relaxed);
      }
    }
  }

  const std::vector<Tally>& tallies() const { return m_tallies; }

 private:
  void play(std::int64_t job) {
    const std::int64_t perPreset = shardRuns(m_config);
    const auto slot = static_cast<std::size_t>(job / perPreset);
    const auto run =
        static_cast<std::uint64_t>(m_config.shard.firstRun(m_config.runs) + job % perPreset);
    const int preset = m_config.presets[slot];
    const std::uint64_t seed = runSeed(m_config.seed, preset, run);
    m_tallies[slot].add(
        simulateRun(m_config.balance->balance.presets[static_cast<std::size_t>(preset)], seed,
                    m_policy, m_odds, m_config.skill, m_config.challengeLevel, m_config.balance));
  }

  const SimulationConfig& m_config;
  const Policy& m_policy;
  std::atomic<std::int64_t>& m_next;
  std::atomic<std::int64_t>* m_completed;
  std::vector<Tally> m_tallies;
  // The policy is shared by every thread; the odds it works out are this
  // thread's own.
  TurnOddsStore m_odds;
};

}  // namespace

std::vector<PresetResult> simulate(const SimulationConfig& config, const Policy& policy,
                                   std::atomic<std::int64_t>* completed) {
  // Dividing the limit avoids the overflow that multiplying the runs could cause, and the max
  // keeps an empty preset list from dividing by zero.
  if (config.runs > kMaxTotalRuns / std::max<std::int64_t>(1, std::ssize(config.presets))) {
    throw std::invalid_argument(fmt::format("{} runs of {} presets exceed the {} runs in all",
                                            config.runs, config.presets.size(), kMaxTotalRuns));
  }
  std::atomic<std::int64_t> next{0};
  const auto threadCount = static_cast<std::size_t>(std::max(1, config.threads));
  // Every element is a copy with its own tallies, while the references inside still lead to the
  // same counter, config and policy.
  std::vector<Worker> workers(threadCount, Worker(config, policy, next, completed));

  std::exception_ptr failure;
  std::mutex failureMutex;
  std::vector<std::thread> threads;
  threads.reserve(threadCount);
  const auto fail = [&](std::exception_ptr error) {
    const std::lock_guard lock(failureMutex);
    // The first error to take the lock is kept and later ones are dropped.
    failure = failure ? failure : error;
    next.store(totalRuns(config));  // the other threads stop after their chunk
  };
  for (Worker& worker : workers) {
    try {
      threads.emplace_back([&] {
        // An exception leaving a thread's function would end the whole program, so it is carried
        // over to the caller instead.
        try {
          worker();
        } catch (...) {
          fail(std::current_exception());
        }
      });
    } catch (const std::system_error& error) {
      // Out of threads or memory: the threads already started stop too.
      fail(std::make_exception_ptr(std::system_error(
          error.code(),
          fmt::format("cannot start thread {} of {}", threads.size() + 1, threadCount))));
      // Leaves for the join loop below, since destroying a thread that is still joinable would
      // terminate the program.
      break;
    }
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  if (failure) {
    std::rethrow_exception(failure);
  }

  std::vector<PresetResult> results;
  for (std::size_t slot = 0; slot < config.presets.size(); ++slot) {
    PresetResult result{config.presets[slot], {}};
    for (const Worker& worker : workers) {
      result.tally.merge(worker.tallies()[slot]);
    }
    results.push_back(result);
  }
  return results;
}

}  // namespace saikoro::sim
