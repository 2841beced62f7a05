#include "balance.hpp"

#include <algorithm>

namespace saikoro {

namespace {

ShopWeights shopWeightsOf(const Balance& balance) {
  ShopWeights weights;
  for (const ShopRow& row : balance.shopRows) {
    if (!weights.categories.holds(row.category)) {
      weights.categories.add(row.category, row.categoryWeight);
    }
  }
  for (std::size_t category = 0; category < weights.categories.size(); ++category) {
    CategoryItems items;
    for (const ShopRow& row : balance.shopRows) {
      if (row.category == weights.categories.key(category)) {
        items.weights.add(row.itemName, row.itemWeight);
        items.items.push_back(itemTypeFromName(row.itemName));
      }
    }
    weights.itemsByCategory.push_back(std::move(items));
  }
  return weights;
}

}  // namespace

// The rules ask for a boss's row on every roll and STOP of its battle. An
// enemy made from the built-in tables holds the very id text of its row, so
// the texts' places are compared before their letters.
const BossAbility* Balance::bossAbilityOf(std::string_view enemyId) const {
  for (const BossAbility& ability : bossAbilities) {
    if (ability.enemyId.data() == enemyId.data() && ability.enemyId.size() == enemyId.size()) {
      return &ability;
    }
  }
  for (const BossAbility& ability : bossAbilities) {
    if (ability.enemyId == enemyId) {
      return &ability;
    }
  }
  return nullptr;
}

BalanceTables::BalanceTables(const Balance& balance)
    : balance(balance), shopWeights(shopWeightsOf(balance)) {}

const std::shared_ptr<const BalanceTables>& builtInBalanceTables() {
  static const std::shared_ptr<const BalanceTables> tables =
      std::make_shared<const BalanceTables>(Balance{});
  return tables;
}

const Balance& builtInBalance() {
  return builtInBalanceTables()->balance;
}

}  // namespace saikoro
