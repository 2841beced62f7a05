#include "sim/variant_play.hpp"

#include <memory>

#include "core/balance.hpp"

namespace saikoro::sim {

void playVariants(Outcome& outcome, int threads, const Policy& policy,
                  std::atomic<std::int64_t>* completed) {
  SimulationConfig config;
  config.presets = outcome.presets;
  config.runs = outcome.runsPerPreset;
  config.seed = outcome.seed;
  config.threads = threads;
  config.skill = outcome.skill;
  config.challengeLevel = outcome.challengeLevel;
  config.shard = outcome.shard;
  for (Variant& variant : outcome.variants) {
    config.balance = std::make_shared<const BalanceTables>(variant.data.balance);
    variant.results = simulate(config, policy, completed);
  }
}

}  // namespace saikoro::sim
