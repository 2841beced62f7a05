#include "sim/deliberate_policy.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "sim/play_basics.hpp"

namespace saikoro::sim {
namespace {

constexpr std::array<SkillType, 5> kSkillRanking{SkillType::lifeInsurance, SkillType::safety,
                                                 SkillType::littleExtra, SkillType::lastStand,
                                                 SkillType::calculator};
constexpr int kBossFloorMinimum = 20;
constexpr int kCheapestUsefulItem = 8;

std::size_t skillRank(SkillType skill) {
  return rankIn(kSkillRanking, skill);
}

// hp is below `percent` of the maximum.
bool hpBelow(const GameState& s, int percent) {
  // Multiplying instead of dividing loses no fraction: at 60% of a maximum of 30, 17 is below
  // (1700 < 1800) and 18 is not. The wider type keeps the products from overflowing.
  return static_cast<long long>(s.player.hp) * 100 <
         static_cast<long long>(s.player.maxHp) * percent;
}

// Each test looks at the battle before the inventory: the battle is at hand,
// an item count is looked up.
std::optional<ItemType> itemToUse(const GameState& s) {
  const BattleFlags& f = s.battle;
  const PlayerState& p = s.player;
  const bool turnStart = f.accumulatedDamage == 0;
  // With an enemy attack of 7 and a maximum of 24, the pack is used at 14 hit points (14 <= 24 -
  // 10 and 14 <= 2 * 7) but not at 15.
  if (p.hp <= p.maxHp - kHealPackPoints && p.hp <= 2 * s.enemy.attack &&
      held(s, ItemType::healPack) > 0) {
    return ItemType::healPack;
  }
  if (held(s, ItemType::armorPlating) > 0) {
    return ItemType::armorPlating;
  }
  if (!f.safetyNetActive && !f.safetyNetConsumed && held(s, ItemType::safetyNet) > 0) {
    return ItemType::safetyNet;
  }
  if (turnStart && (s.enemy.isBoss || s.enemy.isMidBoss) && !f.doublerActive &&
      held(s, ItemType::doubler) > 0) {
    return ItemType::doubler;
  }
  if (turnStart && s.enemy.isBoss) {
    if (!f.limitBreakActive && p.maxHp > kBossFloorMinimum && held(s, ItemType::limitBreak) > 0) {
      return ItemType::limitBreak;
    }
    if (!f.allInActive && p.hp > kBossFloorMinimum && held(s, ItemType::allInSwitch) > 0) {
      return ItemType::allInSwitch;
    }
  }
  // The drop in hit points is required because a 1 alone may have cost nothing. Asking for two
  // tokens leaves one for a pending death, where battleAction spends even the last.
  if (f.lastRoll == 1 && f.hpBeforeTurn && *f.hpBeforeTurn > p.hp &&
      held(s, ItemType::rerollToken) >= 2) {
    return ItemType::rerollToken;
  }
  return std::nullopt;
}

Action rewardAction(const GameState& s) {
  if (!s.pendingRewardChoices) {
    return NextFromReward{};
  }
  const RewardChoices& choices = *s.pendingRewardChoices;
  auto indexOf = [&](auto matches) -> std::optional<int> {
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (matches(choices[i])) {
        return static_cast<int>(i);
      }
    }
    return std::nullopt;
  };

  std::optional<int> bestSkill;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const std::optional<SkillType> skill = choices[i].skillType;
    const auto bestRank = [&] {
      return skillRank(*choices[static_cast<std::size_t>(*bestSkill)].skillType);
    };
    // bestRank dereferences bestSkill, so it may run only after the !bestSkill test has failed.
    // The strict comparison keeps the earlier of two equally ranked skills.
    if (choices[i].type == RewardChoiceType::skill && skill &&
        (!bestSkill || skillRank(*skill) < bestRank())) {
      bestSkill = static_cast<int>(i);
    }
  }
  std::optional<int> pick;
  if (bestSkill) {
    // With full slots an offered skill leads to the skip choice, even when hit points are low; the
    // heal and the die's growth are looked for only when no skill is offered.
    pick = slotFree(s) ? bestSkill : indexOf([](const RewardChoice& c) {
      return c.type == RewardChoiceType::skipReward;
    });
  } else if (hpBelow(s, 60)) {
    pick = indexOf([](const RewardChoice& c) { return c.type == RewardChoiceType::hpRecover; });
  } else {
    pick = indexOf([](const RewardChoice& c) {
      return c.type == RewardChoiceType::diceAdjustment ||
             c.type == RewardChoiceType::diceEvolution;
    });
  }
  // When the wanted kind is not among the choices, the first choice is taken instead.
  return SelectReward{pick.value_or(0)};
}

// The shop's wish list, most wanted first; a skill comes between the
// doubler and the limit break. The purifier is not on it.
constexpr std::array<ItemType, 7> kShopWishes{
    ItemType::rerollToken, ItemType::safetyNet,  ItemType::armorPlating, ItemType::healPack,
    ItemType::doubler,     ItemType::limitBreak, ItemType::allInSwitch};
constexpr std::size_t kSkillWish = 5;

// How much the offer is wanted (lower first: the place on the wish list,
// then the skill ranking), or absent when it is not wanted.
std::optional<std::pair<std::size_t, std::size_t>> wish(const GameState& s,
                                                        const ShopOffer& offer) {
  if (offer.skillType) {
    if (!slotFree(s)) {
      return std::nullopt;
    }
    return std::pair{kSkillWish, skillRank(*offer.skillType)};
  }
  if (!offer.itemType ||
      (*offer.itemType == ItemType::rerollToken && held(s, ItemType::rerollToken) > 0)) {
    return std::nullopt;
  }
  const auto found = std::find(kShopWishes.begin(), kShopWishes.end(), *offer.itemType);
  if (found == kShopWishes.end()) {
    return std::nullopt;
  }
  const auto place = static_cast<std::size_t>(found - kShopWishes.begin());
  // Places from 5 on move up by one to leave 5 to the skills: the doubler stays at 4, the limit
  // break becomes 6 and the all-in switch 7. The second number matters only between skills, so
  // items carry 0.
  return std::pair{place < kSkillWish ? place : place + 1, std::size_t{0}};
}

Action shopAction(const GameState& s) {
  std::optional<int> best;
  std::pair<std::size_t, std::size_t> bestWish;
  for (std::size_t i = 0; i < s.shopOffers.size(); ++i) {
    const ShopOffer& offer = s.shopOffers[i];
    const auto w = offer.price <= s.gold ? wish(s, offer) : std::nullopt;
    // Pairs compare by place first and by skill rank second; on a tie the earlier offer stays.
    // bestWish is read only once best is set, so its initial zeros never compete.
    if (w && (!best || *w < bestWish)) {
      best = static_cast<int>(i);
      bestWish = *w;
    }
  }
  return best ? Action(Buy{*best}) : Action(LeaveShop{});
}

Action bossPrepAction(const GameState& s) {
  // Low hit points decide first, whatever the gold; exactly 70% is not low, and exactly 8 gold is
  // enough for the shop.
  return hpBelow(s, 70) || s.gold < kCheapestUsefulItem ? Action(BossHeal{}) : Action(BossShop{});
}

}  // namespace

SkillType DeliberatePolicy::pickStartingSkill(const std::array<SkillType, 2>& offer,
                                              Rng& /*rng*/) const {
  return betterOf(kSkillRanking, offer);
}

Action DeliberatePolicy::reward(const GameState& s, const GameEngine& /*engine*/) const {
  return rewardAction(s);
}

Action DeliberatePolicy::shop(const GameState& s) const {
  return shopAction(s);
}

Action DeliberatePolicy::bossPrep(const GameState& s) const {
  return bossPrepAction(s);
}

Action DeliberatePolicy::battle(const GameState& s, const GameEngine& engine,
                                TurnOddsStore& /*odds*/) const {
  if (s.pendingDeath) {
    return held(s, ItemType::rerollToken) > 0 ? Action(UseItem{ItemType::rerollToken})
                                              : Action(AcceptDeath{});
  }
  if (!s.usedItemThisTurn) {
    if (const std::optional<ItemType> item = itemToUse(s)) {
      return UseItem{*item};
    }
  }
  if (littleExtraReady(s)) {
    return ActivateLittleExtra{};
  }
  if (s.battle.accumulatedDamage >= 1 && stopNow(s, engine)) {
    return Stop{};
  }
  return Roll{};
}

}  // namespace saikoro::sim
