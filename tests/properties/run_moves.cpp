#include "run_moves.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "core/enums.hpp"

namespace saikoro::explore {
namespace {

constexpr std::string_view kSecondItemLine = "⛔ このターンはもうアイテムを使えない";

Move offered(Verb verb, int argument = 0) {
  return Move{.verb = verb, .argument = argument};
}

Move refused(Verb verb, int argument = 0, std::optional<std::string> line = std::nullopt) {
  return Move{.verb = verb, .argument = argument, .refusal = true, .refusalLine = std::move(line)};
}

template <class E>
std::vector<Move> everyValue(Verb verb, bool refusal) {
  std::vector<Move> moves;
  for (const E value : allValues<E>()) {
    moves.push_back(refusal ? refused(verb, static_cast<int>(value))
                            : offered(verb, static_cast<int>(value)));
  }
  return moves;
}

int heldCount(const GameState& state, ItemType item) {
  return state.inventory.valueOr(item, 0);
}

bool littleExtraReady(const GameState& state) {
  return state.equippedSkills.contains(SkillType::littleExtra) &&
         state.skillCooldowns.valueOr(SkillType::littleExtra, 0) < 1;
}

int rerollCost(const GameState& state) {
  return 2 * state.shopRerollCount + 1;
}

// STOP is offered at any bank, but a player who has banked a good sum, or
// enough to finish the enemy, stops more often, so that random runs get
// past the first floors.
int stopWeight(const GameState& state) {
  const int bank = state.battle.accumulatedDamage;
  if (bank >= state.enemy.hp) {
    return 40;
  }
  if (bank >= 12) {
    return 12;
  }
  return bank >= 1 ? 2 : 1;
}

std::vector<MoveGroup> battleMoves(const GameState& state) {
  std::vector<MoveGroup> groups;
  std::vector<Move> items;
  for (const ItemType item : allValues<ItemType>()) {
    const bool usable = state.pendingDeath ? item == ItemType::rerollToken : true;
    if (usable && heldCount(state, item) > 0 && !state.usedItemThisTurn) {
      items.push_back(offered(Verb::useItem, static_cast<int>(item)));
    }
  }
  if (state.pendingDeath) {
    groups.push_back({2, {offered(Verb::acceptDeath)}});
  } else {
    groups.push_back({10, {offered(Verb::roll)}});
    groups.push_back({stopWeight(state), {offered(Verb::stop)}});
  }
  if (!items.empty()) {
    groups.push_back({3, items});
  }
  if (littleExtraReady(state)) {
    groups.push_back({1, {offered(Verb::activateLittleExtra)}});
  }
  groups.push_back({1, everyValue<EventEffectType>(Verb::showEffectDescription, false)});
  return groups;
}

std::vector<MoveGroup> rewardMoves(const GameState& state) {
  if (!state.pendingRewardChoices || state.pendingRewardChoices->empty()) {
    return {{1, {offered(Verb::nextFromReward)}}};
  }
  std::vector<Move> choices;
  for (std::size_t i = 0; i < state.pendingRewardChoices->size(); ++i) {
    choices.push_back(offered(Verb::selectReward, static_cast<int>(i)));
  }
  return {{1, choices}};
}

std::vector<MoveGroup> shopMoves(const GameState& state) {
  std::vector<MoveGroup> groups{{2, {offered(Verb::leaveShop)}}};
  std::vector<Move> purchases;
  for (std::size_t i = 0; i < state.shopOffers.size(); ++i) {
    if (state.shopOffers[i].price <= state.gold) {
      purchases.push_back(offered(Verb::buy, static_cast<int>(i)));
    }
  }
  if (!purchases.empty()) {
    groups.push_back({3, purchases});
  }
  if (rerollCost(state) <= state.gold) {
    groups.push_back({1, {offered(Verb::rerollShop)}});
  }
  return groups;
}

std::vector<MoveGroup> eventMoves(const GameState& state) {
  if (!state.eventState || state.eventState->resolved) {
    return {};
  }
  return {
      {1, {offered(Verb::pickEvent, 0), offered(Verb::pickEvent, 1), offered(Verb::pickEvent, 2)}}};
}

void addOutsideViewRefusals(const GameState& state, std::vector<MoveGroup>& groups) {
  if (state.view != ViewState::battle) {
    groups.push_back({1, {refused(Verb::roll), refused(Verb::stop)}});
    groups.push_back({1, everyValue<ItemType>(Verb::useItem, true)});
  }
  if (state.view != ViewState::shop) {
    groups.push_back({1, {refused(Verb::buy, 0), refused(Verb::buy, 3)}});
  }
  if (state.view != ViewState::event) {
    groups.push_back({1, {refused(Verb::pickEvent, 0), refused(Verb::pickEvent, 2)}});
  }
}

void addPositionRefusals(const GameState& state, std::vector<MoveGroup>& groups) {
  const int rewards =
      state.pendingRewardChoices ? static_cast<int>(state.pendingRewardChoices->size()) : 0;
  groups.push_back({1, {refused(Verb::selectReward, -1), refused(Verb::selectReward, rewards)}});
  if (state.view == ViewState::shop) {
    const int offers = static_cast<int>(state.shopOffers.size());
    groups.push_back({1, {refused(Verb::buy, -1), refused(Verb::buy, offers)}});
  }
  if (state.view == ViewState::event) {
    groups.push_back({1, {refused(Verb::pickEvent, -1), refused(Verb::pickEvent, 3)}});
  }
}

void addGoldRefusals(const GameState& state, std::vector<MoveGroup>& groups) {
  if (state.view != ViewState::shop) {
    return;
  }
  std::vector<Move> tooDear;
  for (std::size_t i = 0; i < state.shopOffers.size(); ++i) {
    const int price = state.shopOffers[i].price;
    if (price > state.gold) {
      tooDear.push_back(
          refused(Verb::buy, static_cast<int>(i), fmt::format("💸 お金が足りない（{}G）", price)));
    }
  }
  if (!tooDear.empty()) {
    groups.push_back({1, tooDear});
  }
  const int cost = rerollCost(state);
  if (cost > state.gold) {
    groups.push_back(
        {1,
         {refused(Verb::rerollShop, 0, fmt::format("⛔ リロールに{}G必要（所持金不足）", cost))}});
  }
}

void addItemRefusals(const GameState& state, std::vector<MoveGroup>& groups) {
  if (state.view != ViewState::battle) {
    return;
  }
  std::vector<Move> moves;
  for (const ItemType item : allValues<ItemType>()) {
    if (heldCount(state, item) <= 0) {
      moves.push_back(refused(Verb::useItem, static_cast<int>(item)));
    } else if (state.usedItemThisTurn) {
      moves.push_back(refused(Verb::useItem, static_cast<int>(item), std::string(kSecondItemLine)));
    }
  }
  if (!moves.empty()) {
    groups.push_back({2, moves});
  }
}

void addControllerRefusals(const GameState& state, std::vector<MoveGroup>& groups) {
  std::vector<Move> moves{
      Move{.verb = Verb::setInitialSkills, .noArgument = true, .refusal = true}};
  if (!state.pendingDeath) {
    moves.push_back(refused(Verb::acceptDeath));
  }
  if (!littleExtraReady(state)) {
    moves.push_back(refused(Verb::activateLittleExtra));
  }
  groups.push_back({1, moves});
}

}  // namespace

std::vector<MoveGroup> offeredMoves(const GameState& state) {
  switch (state.view) {
    case ViewState::battle:
      return battleMoves(state);
    case ViewState::reward:
      return rewardMoves(state);
    case ViewState::shop:
      return shopMoves(state);
    case ViewState::event:
      return eventMoves(state);
    case ViewState::bossPrep:
      return {{1, {offered(Verb::bossShop), offered(Verb::bossHeal)}}};
    case ViewState::runEnd:
      return {};
  }
  return {};
}

std::vector<MoveGroup> refusedMoves(const GameState& state) {
  std::vector<MoveGroup> groups;
  addOutsideViewRefusals(state, groups);
  addPositionRefusals(state, groups);
  addGoldRefusals(state, groups);
  addItemRefusals(state, groups);
  addControllerRefusals(state, groups);
  return groups;
}

const Move& pickMove(const std::vector<MoveGroup>& groups, unsigned long long pick) {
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

void perform(GameNotifier& game, const Move& move) {
  switch (move.verb) {
    case Verb::setInitialSkills:
      game.setInitialSkills(move.noArgument
                                ? std::vector<SkillType>{}
                                : std::vector<SkillType>{static_cast<SkillType>(move.argument)});
      return;
    case Verb::roll:
      return game.roll();
    case Verb::stop:
      return game.stop();
    case Verb::acceptDeath:
      return game.acceptDeath();
    case Verb::leaveShop:
      return game.leaveShop();
    case Verb::buy:
      return game.buy(move.argument);
    case Verb::rerollShop:
      return game.rerollShop();
    case Verb::nextFromReward:
      return game.nextFromReward();
    case Verb::selectReward:
      return game.selectReward(move.argument);
    case Verb::pickEvent:
      return game.pickEvent(move.argument);
    case Verb::bossShop:
      return game.bossShop();
    case Verb::bossHeal:
      return game.bossHeal();
    case Verb::showEffectDescription:
      return game.showEffectDescription(static_cast<EventEffectType>(move.argument));
    case Verb::activateLittleExtra:
      return game.activateLittleExtra();
    case Verb::useItem:
      return game.useItem(static_cast<ItemType>(move.argument));
  }
}

std::string scriptLine(const Move& move) {
  switch (move.verb) {
    case Verb::setInitialSkills:
      return move.noArgument ? "setInitialSkills"
                             : fmt::format("setInitialSkills {}",
                                           toString(static_cast<SkillType>(move.argument)));
    case Verb::roll:
      return "roll";
    case Verb::stop:
      return "stop";
    case Verb::acceptDeath:
      return "acceptDeath";
    case Verb::leaveShop:
      return "leaveShop";
    case Verb::buy:
      return fmt::format("buy {}", move.argument);
    case Verb::rerollShop:
      return "rerollShop";
    case Verb::nextFromReward:
      return "nextFromReward";
    case Verb::selectReward:
      return fmt::format("selectReward {}", move.argument);
    case Verb::pickEvent:
      return fmt::format("pickEvent {}", move.argument);
    case Verb::bossShop:
      return "bossShop";
    case Verb::bossHeal:
      return "bossHeal";
    case Verb::showEffectDescription:
      return fmt::format("showEffectDescription {}",
                         toString(static_cast<EventEffectType>(move.argument)));
    case Verb::activateLittleExtra:
      return "activateLittleExtra";
    case Verb::useItem:
      return fmt::format("useItem {}", toString(static_cast<ItemType>(move.argument)));
  }
  return {};
}

}  // namespace saikoro::explore
