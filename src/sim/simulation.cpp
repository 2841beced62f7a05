#include "sim/simulation.hpp"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

#include "sim/run_player.hpp"
#include "sim/seeds.hpp"

namespace saikoro::sim {
namespace {

// Runs handed to a thread at a time: large enough that the shared counter
// is rarely touched, small enough that threads finish together.
constexpr std::int64_t kChunk = 64;

std::int64_t totalRuns(const SimulationConfig& config) {
  return config.runs * static_cast<std::int64_t>(config.presets.size());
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
    for (std::int64_t begin = m_next.fetch_add(kChunk); begin < total;
         begin = m_next.fetch_add(kChunk)) {
      const std::int64_t end = std::min(total, begin + kChunk);
      for (std::int64_t job = begin; job < end; ++job) {
        play(job);
      }
      if (m_completed != nullptr) {
        m_completed->fetch_add(end - begin, std::memory_order_relaxed);
      }
    }
  }

  const std::vector<Tally>& tallies() const { return m_tallies; }

 private:
  void play(std::int64_t job) {
    const auto slot = static_cast<std::size_t>(job / m_config.runs);
    const auto run = static_cast<std::uint64_t>(job % m_config.runs);
    const int preset = m_config.presets[slot];
    const std::uint64_t seed = runSeed(m_config.seed, preset, run);
    m_tallies[slot].add(
        simulateRun(dicePresets[static_cast<std::size_t>(preset)], seed, m_policy, m_config.skill));
  }

  const SimulationConfig& m_config;
  const Policy& m_policy;
  std::atomic<std::int64_t>& m_next;
  std::atomic<std::int64_t>* m_completed;
  std::vector<Tally> m_tallies;
};

}  // namespace

std::vector<PresetResult> simulate(const SimulationConfig& config, const Policy& policy,
                                   std::atomic<std::int64_t>* completed) {
  std::atomic<std::int64_t> next{0};
  const auto threadCount = static_cast<std::size_t>(std::max(1, config.threads));
  std::vector<Worker> workers(threadCount, Worker(config, policy, next, completed));

  std::exception_ptr failure;
  std::mutex failureMutex;
  std::vector<std::thread> threads;
  threads.reserve(threadCount);
  for (Worker& worker : workers) {
    threads.emplace_back([&] {
      try {
        worker();
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        failure = failure ? failure : std::current_exception();
        next.store(totalRuns(config));  // the other threads stop after their chunk
      }
    });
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
