#include "run_moves.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/offers.hpp"

namespace saikoro::explore {
namespace {

// STOP is weighed by the bank: a player who has banked a good sum, or
// enough to finish the enemy, stops more often, so that random runs get
// past the first floors.
int stopWeight(const GameState& state) {
  const int bank = state.battle.accumulatedDamage;
  if (bank >= state.enemy.hp) {
    return 40;
  }
  return bank >= 12 ? 12 : 2;
}

// How often each kind of offered action is picked, relative to the others.
int offeredWeight(const GameState& state, const Action& action) {
  return std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, Roll>) {
          return 10;
        } else if constexpr (std::is_same_v<A, Stop>) {
          return stopWeight(state);
        } else if constexpr (std::is_same_v<A, UseItem> || std::is_same_v<A, Buy>) {
          return 3;
        } else if constexpr (std::is_same_v<A, AcceptDeath> || std::is_same_v<A, LeaveShop>) {
          return 2;
        } else {
          return 1;
        }
      },
      action);
}

// Groups the actions by kind, in their order.
std::vector<MoveGroup> byKind(const std::vector<Action>& actions, auto weight) {
  std::map<std::size_t, std::size_t> groupOfKind;
  std::vector<MoveGroup> groups;
  for (const Action& action : actions) {
    const auto [entry, added] = groupOfKind.try_emplace(action.index(), groups.size());
    if (added) {
      groups.push_back({weight(action), {}});
    }
    groups[entry->second].variants.push_back(action);
  }
  return groups;
}

// The owned skills in reverse, the first two and all: a change of the
// equipped skills the skill management screen offers between battles, and
// one more than the slots hold.
std::vector<Action> skillChanges(const GameState& state) {
  std::vector<SkillType> reversed(state.ownedSkills.begin(), state.ownedSkills.end());
  std::reverse(reversed.begin(), reversed.end());
  std::vector<SkillType> firstTwo(
      reversed.begin(), reversed.begin() + std::min<std::ptrdiff_t>(2, std::ssize(reversed)));
  return {EquipSkills{SkillList(firstTwo)}, EquipSkills{SkillList(reversed)}};
}

// Every kind of action, with positions just outside the state's lists.
std::vector<Action> everyAction(const GameState& state) {
  std::vector<Action> all{
      SetInitialSkills{}, Roll{},           Stop{},     AcceptDeath{}, LeaveShop{},
      RerollShop{},       NextFromReward{}, BossShop{}, BossHeal{},    ActivateLittleExtra{}};
  const int rewards =
      state.pendingRewardChoices ? static_cast<int>(state.pendingRewardChoices->size()) : 0;
  const int offers = static_cast<int>(state.shopOffers.size());
  for (const int i : {-1, 0, 2, offers}) {
    all.push_back(Buy{i});
  }
  for (const int i : {-1, 0, rewards}) {
    all.push_back(SelectReward{i});
  }
  for (const int i : {-1, 0, 2, 3}) {
    all.push_back(PickEvent{i});
  }
  for (const ItemType item : allValues<ItemType>()) {
    all.push_back(UseItem{item});
  }
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    all.push_back(ShowEffectDescription{effect});
  }
  all.push_back(SetInitialSkills{{SkillType::safety}});
  for (Action& change : skillChanges(state)) {
    all.push_back(std::move(change));
  }
  return all;
}

}  // namespace

// The skill management screen's change is no control of a view, so
// offeredActions leaves it out; it is played whenever the rules take it.
std::vector<MoveGroup> offeredMoves(const GameState& state) {
  std::vector<Action> offered = offeredActions(state);
  for (Action& change : skillChanges(state)) {
    if (isOffered(state, change)) {
      offered.push_back(std::move(change));
    }
  }
  return byKind(offered, [&](const Action& action) { return offeredWeight(state, action); });
}

std::vector<MoveGroup> refusedMoves(const GameState& state) {
  std::vector<Action> refused;
  for (Action& action : everyAction(state)) {
    if (refusalOf(state, action) || withheldReason(state, action)) {
      refused.push_back(std::move(action));
    }
  }
  return byKind(refused, [](const Action& action) {
    return std::holds_alternative<UseItem>(action) ? 2 : 1;
  });
}

const Action& pickMove(const std::vector<MoveGroup>& groups, unsigned long long pick) {
  unsigned long long total = 0;
  for (const MoveGroup& group : groups) {
    total += static_cast<unsigned long long>(group.weight);
  }
  if (total == 0) {
    throw std::logic_error("pickMove: no move to pick from");
  }
  unsigned long long slot = pick % total;
  const unsigned long long variantPick = pick / total;
  for (const MoveGroup& group : groups) {
    const auto weight = static_cast<unsigned long long>(group.weight);
    if (slot < weight) {
      return group.variants[variantPick % group.variants.size()];
    }
    slot -= weight;
  }
  throw std::logic_error("pickMove: weights changed while picking");
}

}  // namespace saikoro::explore
