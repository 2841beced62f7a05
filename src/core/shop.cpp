#include <algorithm>
#include <vector>

#include "balance.hpp"
#include "engine.hpp"
#include "queries.hpp"
#include "rule_math.hpp"
#include "skill_candidates.hpp"

namespace saikoro {
namespace {

constexpr int kMaxItemTries = 200;
constexpr int kMaxSkillOffers = 2;
constexpr double kSkillOfferChance = 0.3;
constexpr int kSkillPrice = 35;
// Armour plating stops being offered once maximum hit points reach this.

bool alreadyOffered(const ShopOffers& offers, ItemType item) {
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
  ShopOffers offers;
  // Every try draws a category and an item, whether or not it yields an offer.
  for (int tries = 0; tries < kMaxItemTries && offers.size() < kMaxShopOffers; ++tries) {
    const CategoryItems& items = weights.itemsByCategory[pickWeighted(weights.categories)];
    const std::optional<ItemType> item = items.items[pickWeighted(items.weights)];
    if (!item || alreadyOffered(offers, *item)) {
      continue;
    }
    if (*item == ItemType::armorPlating && state.player.maxHp >= kArmorPlatingMaxHpLimit) {
      continue;
    }
    offers = offers.pushed(ShopOffer{item, std::nullopt, itemName(*item),
                                     balance().itemPrice(*item) + m_challenge.priceRise});
  }

  const SkillCandidates candidates = skillsNotOwned(state);
  if (candidates.empty()) {
    return offers;
  }
  const int slots = clampInt(static_cast<int>(kMaxShopOffers - offers.size()), 0, kMaxSkillOffers);
  for (int slot = 0; slot < slots; ++slot) {
    if (m_rng->nextDouble() < kSkillOfferChance) {
      const SkillType skill =
          candidates[static_cast<std::size_t>(m_rng->nextInt(static_cast<int>(candidates.size())))];
      offers = offers.pushed(
          ShopOffer{std::nullopt, skill, skillOf(skill).name, kSkillPrice + m_challenge.priceRise});
    }
  }
  return offers;
}

void GameEngine::enterShop(GameState& s) const {
  s.shopOffers = generateShopOffers(s);
  s.view = ViewState::shop;
  s.shopRerollCount = 0;
  s.eventState.reset();
  s.log.append<LogMessage::shopOpened>(s.floor, s.shopOffers.size());
}

void GameEngine::applyPurchase(GameState& s, int offerIndex) const {
  const ShopOffer offer = s.shopOffers[static_cast<std::size_t>(offerIndex)];
  if (!offer.itemType && !offer.skillType) {
    return;
  }
  s.gold -= offer.price;
  s.shopOffers = s.shopOffers.without(static_cast<std::size_t>(offerIndex));
  if (offer.itemType) {
    const ItemType item = *offer.itemType;
    s.inventory = s.inventory.set(item, s.inventory.valueOr(item, 0) + 1);
    s.log.append<LogMessage::itemBought>(item, offer.price, s.gold);
    return;
  }
  const SkillType skill = *offer.skillType;
  gainSkill(s, skill);
  s.log.append<LogMessage::skillBought>(skill, offer.price, s.gold);
  if (s.equippedSkills.contains(skill)) {
    s.log.append<LogMessage::shopSkillEquipped>(skill, s.equippedSkills.size());
  } else {
    s.log.append<LogMessage::shopSkillKept>(skill);
  }
}

void GameEngine::applyShopReroll(GameState& s) const {
  const int cost = rerollCost(s);
  s.shopOffers = generateShopOffers(s);
  s.gold -= cost;
  ++s.shopRerollCount;
  s.log.append<LogMessage::shopRerolled>(cost);
}

GameState GameEngine::startShop(const GameState& state) const {
  return changedCopy(state, [&](GameState& next) { enterShop(next); });
}

}  // namespace saikoro
