/*
 * Holds the balance the rules read behind one atomic pointer, where null stands for the built-in
 * tables. Each balance is kept with the shop weights derived from it, so a single exchange
 * switches both.
 */
#include "balance.hpp"

#include <algorithm>
#include <atomic>

namespace saikoro {

struct BalanceInForce::Tables {
  Balance balance;
  ShopWeights shopWeights;
};

namespace {

ShopWeights shopWeightsOf(const Balance& balance) {
  ShopWeights weights;
  for (const ShopRow& row : balance.shopRows) {
    // A category's weight comes from its first row; rows weighted 3 and then 5 for one category
    // give 3.
    const bool seen = std::any_of(weights.categories.begin(), weights.categories.end(),
                                  [&](const auto& entry) { return entry.first == row.category; });
    if (!seen) {
      weights.categories.emplace_back(row.category, row.categoryWeight);
    }
  }
  for (const auto& [category, weight] : weights.categories) {
    Weights items;
    for (const ShopRow& row : balance.shopRows) {
      if (row.category == category) {
        items.emplace_back(row.itemName, row.itemWeight);
      }
    }
    weights.itemsByCategory.emplace_back(category, std::move(items));
  }
  return weights;
}

const BalanceInForce::Tables& builtIn() {
  static const BalanceInForce::Tables tables{Balance{}, shopWeightsOf(Balance{})};
  return tables;
}

// Null while the built-in balance is in force.
std::atomic<const BalanceInForce::Tables*> installed{nullptr};

const BalanceInForce::Tables& inForce() {
  const BalanceInForce::Tables* tables = installed.load(std::memory_order_acquire);
  return tables != nullptr ? *tables : builtIn();
}

}  // namespace

const Weights& ShopWeights::itemsOf(std::string_view category) const {
  static const Weights none;
  for (const auto& [name, items] : itemsByCategory) {
    if (name == category) {
      return items;
    }
  }
  return none;
}

const Balance& balance() {
  return inForce().balance;
}

const ShopWeights& shopWeights() {
  return inForce().shopWeights;
}

// m_tables is declared before m_previous, so the tables are complete before the exchange publishes
// them.
BalanceInForce::BalanceInForce(const Balance& balance)
    : m_tables(std::make_unique<const Tables>(Tables{balance, shopWeightsOf(balance)})),
      m_previous(installed.exchange(m_tables.get(), std::memory_order_acq_rel)) {}

// Runs before m_tables is freed. Nested objects must end in reverse order of creation, or a
// pointer to freed tables could be put back.
BalanceInForce::~BalanceInForce() {
  installed.store(m_previous, std::memory_order_release);
}

}  // namespace saikoro
