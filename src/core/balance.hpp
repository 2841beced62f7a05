#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "challenge.hpp"
#include "game_data.hpp"

// The numbers a run is balanced by: the dice, the enemies, the bosses'
// abilities, the prices, the shop's weights, the events' amounts, the
// battle rewards and the challenge levels' steps. The game always plays the built-in balance (the
// tables of game_data); the balance simulator gives its engines another. The rules read these
// numbers only through the engine that plays the run.
namespace saikoro {

struct BattleRewards {
  int enemyGold = 12;
  int bossGold = 20;  // mid-bosses and bosses
  double evolutionChance = 0.2;

  bool operator==(const BattleRewards&) const = default;
};

// The prices of the item table, by ItemType.
constexpr std::array<int, itemSpecs.size()> itemSpecPrices() {
  std::array<int, itemSpecs.size()> prices{};
  for (std::size_t i = 0; i < itemSpecs.size(); ++i) {
    prices[i] = itemSpecs[i].price;
  }
  return prices;
}

struct Balance {
  std::array<DicePreset, saikoro::dicePresets.size()> presets = saikoro::dicePresets;
  std::array<EnemyTemplate, saikoro::normalEnemies.size()> normalEnemies = saikoro::normalEnemies;
  std::array<EnemyTemplate, saikoro::midBosses.size()> midBosses = saikoro::midBosses;
  std::array<EnemyTemplate, saikoro::bosses.size()> bosses = saikoro::bosses;
  std::array<int, saikoro::itemSpecs.size()> itemPrices = itemSpecPrices();  // by ItemType
  std::array<ShopRow, saikoro::shopRows.size()> shopRows = saikoro::shopRows;
  std::array<EventSpec, saikoro::events.size()> events = saikoro::events;
  std::array<BossAbility, saikoro::bossAbilities.size()> bossAbilities = saikoro::bossAbilities;
  BattleRewards rewards;
  ChallengeSteps challengeSteps = kChallengeSteps;

  int itemPrice(ItemType item) const { return itemPrices[static_cast<std::size_t>(item)]; }
  // The ability of the enemy of `enemyId`; none for an enemy without one.
  const BossAbility* bossAbilityOf(std::string_view enemyId) const;
};

// Keys with their weights, in table order, for a weighted draw. A draw
// compares against the running sums of the weights: they are added up once,
// here, in the order every draw would add them.
class Weights {
 public:
  Weights() = default;
  Weights(std::initializer_list<std::pair<std::string_view, double>> entries) {
    for (const auto& [key, weight] : entries) {
      add(key, weight);
    }
  }

  void add(std::string_view key, double weight) {
    m_keys.push_back(key);
    m_runningSums.push_back(total() + weight);
  }

  std::size_t size() const { return m_keys.size(); }
  std::string_view key(std::size_t position) const { return m_keys[position]; }
  bool holds(std::string_view key) const {
    return std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end();
  }
  // The weights up to and including `position`'s.
  double runningSum(std::size_t position) const { return m_runningSums[position]; }
  double total() const { return m_runningSums.empty() ? 0.0 : m_runningSums.back(); }

 private:
  std::vector<std::string_view> m_keys;
  std::vector<double> m_runningSums;
};

// The items of one shop category with their weights, in table order, and
// the item each row names (absent for a name that is no item), found once
// here so that a draw looks nothing up by name.
struct CategoryItems {
  Weights weights;
  std::vector<std::optional<ItemType>> items;
};

// The shop's weights as its draws use them: each category once, and the
// items of every category, in the categories' order.
struct ShopWeights {
  Weights categories;
  std::vector<CategoryItems> itemsByCategory;
};

// A balance with the shop's weights that follow from it: made once and
// shared by every engine that plays by it.
struct BalanceTables {
  explicit BalanceTables(const Balance& balance);

  Balance balance;
  ShopWeights shopWeights;
};

// The game's own balance, the tables of game_data.
const std::shared_ptr<const BalanceTables>& builtInBalanceTables();
const Balance& builtInBalance();

}  // namespace saikoro
