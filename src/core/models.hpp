#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enums.hpp"
#include "immutable_list.hpp"
#include "inline_list.hpp"
#include "ordered_map.hpp"
#include "run_log.hpp"
#include "skill_list.hpp"

namespace saikoro {

// The records of one run. Every record is an immutable value: a change makes
// a new record through copyWith. The maps and the short lists are held in
// place and copied as bytes; the shop's offers, the reward choices and the
// log are shared by the copies that keep them. Texts held as string_view
// point into the game's constant tables.

using Inventory = OrderedMap<ItemType, int>;
using Effects = OrderedMap<EventEffectType, int>;
using SkillCooldowns = OrderedMap<SkillType, int>;
// The most faces a die grows to.
inline constexpr int kMaxDieFaces = 12;
using DieFaces = InlineList<int, kMaxDieFaces>;
using Boosts = OrderedMap<int, int, kMaxDieFaces>;  // face position -> boost

struct PlayerState {
  int hp = 40;
  int maxHp = 40;

  // No clamping here: every caller clamps hp itself.
  PlayerState copyWith(int newHp, std::optional<int> newMaxHp = std::nullopt) const {
    return PlayerState{newHp, newMaxHp.value_or(maxHp)};
  }
  bool operator==(const PlayerState&) const = default;
};

struct EnemyState {
  std::string_view id;
  std::string_view name;
  int hp = 0;
  int maxHp = 0;
  int attack = 0;
  bool isBoss = false;
  bool isMidBoss = false;
  std::optional<std::string_view> ability;

  EnemyState copyWith(int newHp) const {
    EnemyState next = *this;
    next.hp = newHp;
    return next;
  }
  bool operator==(const EnemyState&) const = default;
};

struct BattleFlagsChanges;

struct BattleFlags {
  int accumulatedDamage = 0;
  std::optional<int> lastRoll;
  bool safetyNetActive = false;
  bool safetyNetConsumed = false;
  bool doublerActive = false;
  bool limitBreakActive = false;
  bool limitBreakConsumed = false;
  bool allInActive = false;
  Effects effects;
  std::optional<int> foresightNext;
  std::optional<int> hpBeforeTurn;
  bool safetySkillActive = false;
  bool littleExtraActive = false;
  int rollCountThisBattle = 0;
  bool lifeInsuranceUsed = false;
  bool boss1FirstHitTaken = false;
  int boss3RollIndex = 0;
  bool boss4NextFixed = false;

  // The flags at the start of a battle: everything fresh except what the
  // caller carries over.
  static BattleFlags initial(bool safetyNetActive, Effects effects = {},
                             std::optional<int> foresightNext = std::nullopt);

  // Given a temporary (the usual call), what it holds is moved in.
  BattleFlags copyWith(BattleFlagsChanges&& changes) const;
  BattleFlags copyWith(const BattleFlagsChanges& changes) const;
  bool operator==(const BattleFlags&) const = default;
};

// The arguments of BattleFlags::copyWith: a field left absent keeps its old
// value. The clear flags win over a value given for the same field.
struct BattleFlagsChanges {
  std::optional<int> accumulatedDamage{};
  std::optional<int> lastRoll{};
  std::optional<bool> safetyNetActive{};
  std::optional<bool> safetyNetConsumed{};
  std::optional<bool> doublerActive{};
  std::optional<bool> limitBreakActive{};
  std::optional<bool> limitBreakConsumed{};
  std::optional<bool> allInActive{};
  std::optional<Effects> effects{};
  std::optional<int> foresightNext{};
  std::optional<int> hpBeforeTurn{};
  std::optional<bool> safetySkillActive{};
  std::optional<bool> littleExtraActive{};
  std::optional<int> rollCountThisBattle{};
  std::optional<bool> lifeInsuranceUsed{};
  std::optional<bool> boss1FirstHitTaken{};
  std::optional<int> boss3RollIndex{};
  std::optional<bool> boss4NextFixed{};
  bool clearLastRoll = false;
  bool clearForesightNext = false;
  bool clearHpBeforeTurn = false;
};

struct DiceState {
  int faceCount = 6;
  DieFaces baseFaces;
  Boosts boosts;
  std::string_view presetId;

  // Each base face plus its boost, in position order.
  std::vector<int> getEffectiveFaces() const;
  // The base face at `position` plus its boost.
  int effectiveFace(std::size_t position) const;

  DiceState copyWith(std::optional<DieFaces> newBaseFaces,
                     std::optional<Boosts> newBoosts = std::nullopt) const {
    return DiceState{faceCount, newBaseFaces.value_or(baseFaces), newBoosts.value_or(boosts),
                     presetId};
  }
  bool operator==(const DiceState&) const = default;
};

struct EventState {
  int eventIndex = 0;
  bool resolved = false;

  // The same event, resolved.
  EventState copyWith() const { return EventState{eventIndex, true}; }
  bool operator==(const EventState&) const = default;
};

struct ShopOffer {
  std::optional<ItemType> itemType;
  std::optional<SkillType> skillType;
  std::string_view name;
  int price = 0;

  bool operator==(const ShopOffer&) const = default;
};

struct RewardChoice {
  RewardChoiceType type = RewardChoiceType::skipReward;
  std::string_view label;
  std::optional<int> amount;
  std::optional<SkillType> skillType;

  bool operator==(const RewardChoice&) const = default;
};

using ShopOffers = ImmutableList<ShopOffer>;
using RewardChoices = ImmutableList<RewardChoice>;

struct GameStateChanges;

struct GameState {
  static constexpr int kMaxFloor = 6;

  ViewState view = ViewState::battle;
  std::optional<RunOutcome> outcome{};
  int floor = 1;
  int maxFloor = kMaxFloor;
  int gold = 0;
  PlayerState player;
  EnemyState enemy;
  BattleFlags battle;
  Inventory inventory;
  bool usedItemThisTurn = false;
  std::string_view presetName;
  ShopOffers shopOffers{};
  std::optional<EventState> eventState{};
  bool pendingDeath = false;
  RunLog log;
  std::optional<DiceState> diceState{};
  SkillList equippedSkills{};
  SkillList ownedSkills{};
  SkillCooldowns skillCooldowns{};
  std::optional<RewardChoices> pendingRewardChoices{};
  int shopRerollCount = 0;

  // A copy with the given fields replaced. maxFloor is always 6 and the
  // preset name is always kept.
  // Given a temporary (the usual call), what it holds is moved in. Called on
  // a temporary state (a chain of changes), the state itself is moved, not
  // copied.
  GameState copyWith(GameStateChanges&& changes) const&;
  GameState copyWith(GameStateChanges&& changes) &&;
  GameState copyWith(const GameStateChanges& changes) const;

  // A copy with `line` appended to the log.
  GameState withLine(std::string_view line) const&;
  GameState withLine(std::string_view line) &&;
  // A copy with the line fmt::format(format, args...) appended to the log,
  // formatted only when the log keeps text.
  template <class First, class... Rest>
  GameState withLine(fmt::format_string<First, Rest...> format, First&& first,
                     Rest&&... rest) const&;
  template <class First, class... Rest>
  GameState withLine(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) &&;

  bool operator==(const GameState&) const = default;
};

// The arguments of GameState::copyWith: a field left absent keeps its old
// value. outcome and diceState cannot be cleared; eventState and the pending
// reward choices only through their clear flags, which win over a value.
struct GameStateChanges {
  std::optional<ViewState> view{};
  std::optional<RunOutcome> outcome{};
  std::optional<int> floor{};
  std::optional<int> gold{};
  std::optional<PlayerState> player{};
  std::optional<EnemyState> enemy{};
  std::optional<BattleFlags> battle{};
  std::optional<Inventory> inventory{};
  std::optional<bool> usedItemThisTurn{};
  std::optional<ShopOffers> shopOffers{};
  std::optional<EventState> eventState{};
  std::optional<bool> pendingDeath{};
  std::optional<RunLog> log{};
  std::optional<DiceState> diceState{};
  std::optional<SkillList> equippedSkills{};
  std::optional<SkillList> ownedSkills{};
  std::optional<SkillCooldowns> skillCooldowns{};
  std::optional<RewardChoices> pendingRewardChoices{};
  std::optional<int> shopRerollCount{};
  bool clearEventState = false;
  bool clearPendingRewardChoices = false;
};

// copyWith is defined here, where the compiler sees at each call which
// fields are given. Made part of its caller (always_inline: the optimiser
// would not do it by itself for a function this long), a copy costs the
// copy and the given fields alone, instead of filling, reading and
// destroying every field of the changes.
namespace copy_rules {

// Sets `field` to the given value, if any: moved from when the changes are
// a temporary (the usual call), copied when they are not.
template <class T, class Given>
void take(T& field, Given&& given) {
  if (given) {
    field = *std::forward<Given>(given);
  }
}

template <class Changes>
[[gnu::always_inline]] inline void applyChanges(BattleFlags& next, Changes&& changes) {
  take(next.accumulatedDamage, changes.accumulatedDamage);
  take(next.lastRoll, changes.lastRoll);
  take(next.safetyNetActive, changes.safetyNetActive);
  take(next.safetyNetConsumed, changes.safetyNetConsumed);
  take(next.doublerActive, changes.doublerActive);
  take(next.limitBreakActive, changes.limitBreakActive);
  take(next.limitBreakConsumed, changes.limitBreakConsumed);
  take(next.allInActive, changes.allInActive);
  take(next.effects, std::forward<Changes>(changes).effects);
  take(next.foresightNext, changes.foresightNext);
  take(next.hpBeforeTurn, changes.hpBeforeTurn);
  take(next.safetySkillActive, changes.safetySkillActive);
  take(next.littleExtraActive, changes.littleExtraActive);
  take(next.rollCountThisBattle, changes.rollCountThisBattle);
  take(next.lifeInsuranceUsed, changes.lifeInsuranceUsed);
  take(next.boss1FirstHitTaken, changes.boss1FirstHitTaken);
  take(next.boss3RollIndex, changes.boss3RollIndex);
  take(next.boss4NextFixed, changes.boss4NextFixed);
  if (changes.clearLastRoll) {
    next.lastRoll.reset();
  }
  if (changes.clearForesightNext) {
    next.foresightNext.reset();
  }
  if (changes.clearHpBeforeTurn) {
    next.hpBeforeTurn.reset();
  }
}

template <class Changes>
[[gnu::always_inline]] inline void applyChanges(GameState& next, Changes&& changes) {
  next.maxFloor = GameState::kMaxFloor;
  take(next.view, changes.view);
  take(next.outcome, changes.outcome);
  take(next.floor, changes.floor);
  take(next.gold, changes.gold);
  take(next.player, changes.player);
  take(next.enemy, changes.enemy);
  take(next.battle, std::forward<Changes>(changes).battle);
  take(next.inventory, std::forward<Changes>(changes).inventory);
  take(next.usedItemThisTurn, changes.usedItemThisTurn);
  take(next.shopOffers, std::forward<Changes>(changes).shopOffers);
  take(next.eventState, changes.eventState);
  take(next.pendingDeath, changes.pendingDeath);
  take(next.log, std::forward<Changes>(changes).log);
  take(next.diceState, std::forward<Changes>(changes).diceState);
  take(next.equippedSkills, std::forward<Changes>(changes).equippedSkills);
  take(next.ownedSkills, std::forward<Changes>(changes).ownedSkills);
  take(next.skillCooldowns, std::forward<Changes>(changes).skillCooldowns);
  take(next.pendingRewardChoices, std::forward<Changes>(changes).pendingRewardChoices);
  take(next.shopRerollCount, changes.shopRerollCount);
  if (changes.clearEventState) {
    next.eventState.reset();
  }
  if (changes.clearPendingRewardChoices) {
    next.pendingRewardChoices.reset();
  }
}

}  // namespace copy_rules

[[gnu::always_inline]] inline BattleFlags BattleFlags::copyWith(
    BattleFlagsChanges&& changes) const {
  BattleFlags next = *this;
  copy_rules::applyChanges(next, std::move(changes));
  return next;
}

inline BattleFlags BattleFlags::copyWith(const BattleFlagsChanges& changes) const {
  BattleFlags next = *this;
  copy_rules::applyChanges(next, changes);
  return next;
}

[[gnu::always_inline]] inline GameState GameState::copyWith(GameStateChanges&& changes) const& {
  GameState next = *this;
  copy_rules::applyChanges(next, std::move(changes));
  return next;
}

[[gnu::always_inline]] inline GameState GameState::copyWith(GameStateChanges&& changes) && {
  GameState next = std::move(*this);
  copy_rules::applyChanges(next, std::move(changes));
  return next;
}

inline GameState GameState::copyWith(const GameStateChanges& changes) const {
  GameState next = *this;
  copy_rules::applyChanges(next, changes);
  return next;
}

inline GameState GameState::withLine(std::string_view line) const& {
  return copyWith({.log = log.appended(line)});
}

inline GameState GameState::withLine(std::string_view line) && {
  RunLog longer = log.appended(line);
  return std::move(*this).copyWith({.log = std::move(longer)});
}

template <class First, class... Rest>
GameState GameState::withLine(fmt::format_string<First, Rest...> format, First&& first,
                              Rest&&... rest) const& {
  return copyWith(
      {.log = log.appended(format, std::forward<First>(first), std::forward<Rest>(rest)...)});
}

template <class First, class... Rest>
GameState GameState::withLine(fmt::format_string<First, Rest...> format, First&& first,
                              Rest&&... rest) && {
  RunLog longer = log.appended(format, std::forward<First>(first), std::forward<Rest>(rest)...);
  return std::move(*this).copyWith({.log = std::move(longer)});
}

}  // namespace saikoro
