#include <algorithm>
#include <vector>

#include "balance.hpp"
#include "engine.hpp"
#include "queries.hpp"
#include "rule_math.hpp"
#include "skill_candidates.hpp"

namespace saikoro {
namespace {

constexpr std::size_t kMaxOffers = 4;
constexpr int kMaxItemTries = 200;
constexpr int kMaxSkillOffers = 2;
constexpr double kSkillOfferChance = 0.3;
constexpr int kSkillPrice = 35;
// Armour plating stops being offered once maximum hit points reach this.

bool alreadyOffered(const std::vector<ShopOffer>& offers, ItemType item) {
  return std::any_of(offers.begin(), offers.end(),
                     [&](const ShopOffer& offer) { return offer.itemType == item; });
}

}  // namespace

std::size_t GameEngine::pickWeighted(const Weights& weights) const {
  const int r = m_rng->nextInt(1000000);
  const double target = r / 1000000.0 * weights.total();
  for (std::size_t position = 0; position < weights.size(); ++position) {
    if (weights.runningSum(position) >= target) {
      return position;
    }
  }
  // Only rounding at the top end gets here.
  return 0;
}

ShopOffers GameEngine::generateShopOffers(const GameState& state) const {
  const ShopWeights& weights = m_balance->shopWeights;
  std::vector<ShopOffer> offers;
  offers.reserve(kMaxOffers + kMaxSkillOffers);
  // Every try draws a category and an item, whether or not it yields an offer.
  for (int tries = 0; tries < kMaxItemTries && offers.size() < kMaxOffers; ++tries) {
    const CategoryItems& items = weights.itemsByCategory[pickWeighted(weights.categories)];
    const std::optional<ItemType> item = items.items[pickWeighted(items.weights)];
    if (!item || alreadyOffered(offers, *item)) {
      continue;
    }
    if (*item == ItemType::armorPlating && state.player.maxHp >= kArmorPlatingMaxHpLimit) {
      continue;
    }
    offers.push_back(ShopOffer{item, std::nullopt, itemName(*item),
                               balance().itemPrice(*item) + m_challenge.priceRise});
  }

  const SkillCandidates candidates = skillsNotOwned(state);
  if (candidates.empty()) {
    return ShopOffers(std::move(offers));
  }
  const int slots = clampInt(static_cast<int>(kMaxOffers - offers.size()), 0, kMaxSkillOffers);
  for (int slot = 0; slot < slots; ++slot) {
    if (m_rng->nextDouble() < kSkillOfferChance) {
      const SkillType skill =
          candidates[static_cast<std::size_t>(m_rng->nextInt(static_cast<int>(candidates.size())))];
      offers.push_back(
          ShopOffer{std::nullopt, skill, skillOf(skill).name, kSkillPrice + m_challenge.priceRise});
    }
  }
  return ShopOffers(std::move(offers));
}

GameState GameEngine::startShop(const GameState& state) const {
  const ShopOffers offers = generateShopOffers(state);
  return state
      .copyWith({.view = ViewState::shop,
                 .shopOffers = offers,
                 .shopRerollCount = 0,
                 .clearEventState = true})
      .withLine<LogMessage::shopOpened>(state.floor, offers.size());
}

GameState GameEngine::buyOffer(const GameState& state, int offerIndex) const {
  const ShopOffer& offer = state.shopOffers[static_cast<std::size_t>(offerIndex)];
  const int gold = state.gold - offer.price;
  const ShopOffers remaining = state.shopOffers.without(static_cast<std::size_t>(offerIndex));
  if (offer.itemType) {
    const ItemType item = *offer.itemType;
    return state
        .copyWith({.gold = gold,
                   .inventory = state.inventory.set(item, state.inventory.valueOr(item, 0) + 1),
                   .shopOffers = remaining})
        .withLine<LogMessage::itemBought>(item, offer.price, gold);
  }
  if (offer.skillType) {
    const SkillType skill = *offer.skillType;
    const GameState gained = withSkillGained(state, skill);
    const GameState bought = gained.copyWith({.gold = gold, .shopOffers = remaining})
                                 .withLine<LogMessage::skillBought>(skill, offer.price, gold);
    if (gained.equippedSkills.contains(skill)) {
      return bought.withLine<LogMessage::shopSkillEquipped>(skill, gained.equippedSkills.size());
    }
    return bought.withLine<LogMessage::shopSkillKept>(skill);
  }
  return state;
}

GameState GameEngine::rerollOffers(const GameState& state) const {
  const int cost = rerollCost(state);
  const ShopOffers offers = generateShopOffers(state);
  return state
      .copyWith({.gold = state.gold - cost,
                 .shopOffers = offers,
                 .shopRerollCount = state.shopRerollCount + 1})
      .withLine<LogMessage::shopRerolled>(cost);
}

}  // namespace saikoro
