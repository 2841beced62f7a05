#include "sim/expert_policy.hpp"

#include <algorithm>
#include <optional>

#include "core/queries.hpp"
#include "sim/expert_battle.hpp"
#include "sim/play_basics.hpp"

namespace saikoro::sim {
namespace {

constexpr std::array<SkillType, 5> kSkillRanking{SkillType::littleExtra, SkillType::lifeInsurance,
                                                 SkillType::safety, SkillType::lastStand,
                                                 SkillType::calculator};
constexpr int kHealReward = 15;

std::size_t skillRank(SkillType skill) {
  return rankIn(kSkillRanking, skill);
}

double shareOfOnes(const std::vector<int>& faces) {
  const auto ones = std::count(faces.begin(), faces.end(), 1);
  return faces.empty() ? 1.0 : static_cast<double>(ones) / static_cast<double>(faces.size());
}

// The die's growth helps: an evolution that lowers the share of 1s, or an
// adjustment that raises a face.
bool growthHelps(const GameState& s, const GameEngine& engine, RewardChoiceType type) {
  const DiceState die = dieOf(s, engine.preset());
  if (type == RewardChoiceType::diceAdjustment) {
    return maxBoostFor(die.faceCount) > 0;
  }
  std::vector<int> faces = die.getEffectiveFaces();
  const std::vector<int> added = facesAddedOnEvolution(die);
  if (added.empty()) {
    return false;
  }
  const double before = shareOfOnes(faces);
  faces.insert(faces.end(), added.begin(), added.end());
  return shareOfOnes(faces) < before && s.player.maxHp > kEvolutionMaxHpCost * 6;
}

Action rewardAction(const GameState& s, const GameEngine& engine) {
  if (!s.pendingRewardChoices) {
    return NextFromReward{};
  }
  const RewardChoices& choices = *s.pendingRewardChoices;
  std::optional<int> skill;
  std::optional<int> heal;
  std::optional<int> growth;
  std::optional<int> skip;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const RewardChoice& c = choices[i];
    const int index = static_cast<int>(i);
    switch (c.type) {
      case RewardChoiceType::skill:
        if (!skill || skillRank(*c.skillType) <
                          skillRank(*choices[static_cast<std::size_t>(*skill)].skillType)) {
          skill = index;
        }
        break;
      case RewardChoiceType::hpRecover:
        heal = index;
        break;
      case RewardChoiceType::diceAdjustment:
      case RewardChoiceType::diceEvolution:
        if (growthHelps(s, engine, c.type)) {
          growth = index;
        }
        break;
      case RewardChoiceType::skipReward:
        skip = index;
        break;
    }
  }
  if (skill && slotFree(s)) {
    return SelectReward{*skill};
  }
  if (skip) {
    return SelectReward{*skip};
  }
  if (heal && (missingHp(s) >= kHealReward || !growth)) {
    return SelectReward{*heal};
  }
  return SelectReward{growth.value_or(0)};
}

// How much an offer is wanted now (lower first), or absent.
std::optional<int> wish(const GameState& s, const ShopOffer& offer) {
  if (offer.skillType) {
    if (!slotFree(s) || s.ownedSkills.contains(*offer.skillType)) {
      return std::nullopt;
    }
    return *offer.skillType == SkillType::littleExtra ? 0 : 20;
  }
  switch (*offer.itemType) {
    case ItemType::rerollToken:
      return held(s, *offer.itemType) < 2 ? std::optional(1) : std::nullopt;
    case ItemType::safetyNet:
      return held(s, *offer.itemType) < 2 ? std::optional(2) : std::nullopt;
    case ItemType::armorPlating:
      return 3;
    case ItemType::doubler:
      return held(s, *offer.itemType) < 1 ? std::optional(4) : std::nullopt;
    case ItemType::healPack:
      return held(s, *offer.itemType) < 1 && missingHp(s) >= kHealPackPoints ? std::optional(5)
                                                                             : std::nullopt;
    case ItemType::limitBreak:
      return s.floor == s.maxFloor && held(s, *offer.itemType) < 1 ? std::optional(6)
                                                                   : std::nullopt;
    case ItemType::allInSwitch:
    case ItemType::purifier:
      break;
  }
  return std::nullopt;
}

Action shopAction(const GameState& s) {
  std::optional<int> best;
  int bestWish = 0;
  for (std::size_t i = 0; i < s.shopOffers.size(); ++i) {
    const ShopOffer& offer = s.shopOffers[i];
    const std::optional<int> w = offer.price <= s.gold ? wish(s, offer) : std::nullopt;
    if (w && (!best || *w < bestWish)) {
      best = static_cast<int>(i);
      bestWish = *w;
    }
  }
  return best ? Action(Buy{*best}) : Action(LeaveShop{});
}

Action bossPrepAction(const GameState& s) {
  return missingHp(s) * 4 >= s.player.maxHp ? Action(BossHeal{}) : Action(BossShop{});
}

}  // namespace

SkillType ExpertPolicy::pickStartingSkill(const std::array<SkillType, 2>& offer,
                                          Rng& /*rng*/) const {
  return betterOf(kSkillRanking, offer);
}

Action ExpertPolicy::battle(const GameState& s, const GameEngine& engine,
                            TurnOddsStore& odds) const {
  return expertBattleAction(s, engine, odds);
}

Action ExpertPolicy::reward(const GameState& s, const GameEngine& engine) const {
  return rewardAction(s, engine);
}

Action ExpertPolicy::shop(const GameState& s) const {
  return shopAction(s);
}

Action ExpertPolicy::bossPrep(const GameState& s) const {
  return bossPrepAction(s);
}

}  // namespace saikoro::sim
