#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enums.hpp"
#include "inline_list.hpp"
#include "ordered_map.hpp"
#include "record_fields.hpp"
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

#define SAIKORO_PLAYER_STATE_FIELDS(FIELD) \
  FIELD(int, hp, 40)                       \
  FIELD(int, maxHp, 40)

struct PlayerState {
  SAIKORO_PLAYER_STATE_FIELDS(SAIKORO_MEMBER)

  // No clamping here: every caller clamps hp itself.
  PlayerState copyWith(int newHp, std::optional<int> newMaxHp = std::nullopt) const {
    return PlayerState{newHp, newMaxHp.value_or(maxHp)};
  }
  bool operator==(const PlayerState&) const = default;
};

#define SAIKORO_ENEMY_STATE_FIELDS(FIELD) \
  FIELD(std::string_view, id, )           \
  FIELD(std::string_view, name, )         \
  FIELD(int, hp, 0)                       \
  FIELD(int, maxHp, 0)                    \
  FIELD(int, attack, 0)                   \
  FIELD(bool, isBoss, false)              \
  FIELD(bool, isMidBoss, false)           \
  FIELD(std::optional<std::string_view>, ability, std::nullopt)

struct EnemyState {
  SAIKORO_ENEMY_STATE_FIELDS(SAIKORO_MEMBER)

  EnemyState copyWith(int newHp) const {
    EnemyState next = *this;
    next.hp = newHp;
    return next;
  }
  bool operator==(const EnemyState&) const = default;
};

struct BattleFlagsChanges;

#define SAIKORO_BATTLE_FLAGS_FIELDS(CHANGED, CLEARABLE)                          \
  CHANGED(int, accumulatedDamage, 0)                                             \
  CLEARABLE(std::optional<int>, lastRoll, std::nullopt, clearLastRoll)           \
  CHANGED(bool, safetyNetActive, false)                                          \
  CHANGED(bool, safetyNetConsumed, false)                                        \
  CHANGED(bool, doublerActive, false)                                            \
  CHANGED(bool, limitBreakActive, false)                                         \
  CHANGED(bool, limitBreakConsumed, false)                                       \
  CHANGED(bool, allInActive, false)                                              \
  CHANGED(Effects, effects, )                                                    \
  CLEARABLE(std::optional<int>, foresightNext, std::nullopt, clearForesightNext) \
  CLEARABLE(std::optional<int>, hpBeforeTurn, std::nullopt, clearHpBeforeTurn)   \
  CHANGED(bool, safetySkillActive, false)                                        \
  CHANGED(bool, littleExtraActive, false)                                        \
  CHANGED(int, rollCountThisBattle, 0)                                           \
  CHANGED(bool, lifeInsuranceUsed, false)                                        \
  CHANGED(bool, boss1FirstHitTaken, false)                                       \
  CHANGED(int, boss3RollIndex, 0)                                                \
  CHANGED(bool, boss4NextFixed, false)

struct BattleFlags {
  SAIKORO_BATTLE_FLAGS_FIELDS(SAIKORO_MEMBER, SAIKORO_MEMBER)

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
  SAIKORO_BATTLE_FLAGS_FIELDS(SAIKORO_CHANGE, SAIKORO_CHANGE)
  SAIKORO_BATTLE_FLAGS_FIELDS(SAIKORO_NO_CHANGE, SAIKORO_CLEAR_FLAG)
};

#define SAIKORO_DICE_STATE_FIELDS(FIELD) \
  FIELD(int, faceCount, 6)               \
  FIELD(DieFaces, baseFaces, )           \
  FIELD(Boosts, boosts, )                \
  FIELD(std::string_view, presetId, )

struct DiceState {
  SAIKORO_DICE_STATE_FIELDS(SAIKORO_MEMBER)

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

#define SAIKORO_EVENT_STATE_FIELDS(FIELD) \
  FIELD(int, eventIndex, 0)               \
  FIELD(bool, resolved, false)

struct EventState {
  SAIKORO_EVENT_STATE_FIELDS(SAIKORO_MEMBER)

  // The same event, resolved.
  EventState copyWith() const { return EventState{eventIndex, true}; }
  bool operator==(const EventState&) const = default;
};

#define SAIKORO_SHOP_OFFER_FIELDS(FIELD)                   \
  FIELD(std::optional<ItemType>, itemType, std::nullopt)   \
  FIELD(std::optional<SkillType>, skillType, std::nullopt) \
  FIELD(std::string_view, name, )                          \
  FIELD(int, price, 0)

struct ShopOffer {
  SAIKORO_SHOP_OFFER_FIELDS(SAIKORO_MEMBER)

  bool operator==(const ShopOffer&) const = default;
};

#define SAIKORO_REWARD_CHOICE_FIELDS(FIELD)                   \
  FIELD(RewardChoiceType, type, RewardChoiceType::skipReward) \
  FIELD(std::string_view, label, )                            \
  FIELD(std::optional<int>, amount, std::nullopt)             \
  FIELD(std::optional<SkillType>, skillType, std::nullopt)

struct RewardChoice {
  SAIKORO_REWARD_CHOICE_FIELDS(SAIKORO_MEMBER)

  bool operator==(const RewardChoice&) const = default;
};

// A shop shows at most four offers; a reward offers at most three choices
// (two skills and the skip after a mid-boss). Held in place like the other
// short lists: a state's copy copies them as bytes.
inline constexpr std::size_t kMaxShopOffers = 4;
inline constexpr std::size_t kMaxRewardChoices = 3;
using ShopOffers = InlineList<ShopOffer, kMaxShopOffers>;
using RewardChoices = InlineList<RewardChoice, kMaxRewardChoices>;

struct GameStateChanges;

// outcome and diceState cannot be cleared: once set they stay.
#define SAIKORO_GAME_STATE_FIELDS(CHANGED, CLEARABLE, KEPT)                       \
  CHANGED(ViewState, view, ViewState::battle)                                     \
  CHANGED(std::optional<RunOutcome>, outcome, std::nullopt)                       \
  CHANGED(int, floor, 1)                                                          \
  KEPT(int, maxFloor, kMaxFloor)                                                  \
  CHANGED(int, gold, 0)                                                           \
  CHANGED(PlayerState, player, )                                                  \
  CHANGED(EnemyState, enemy, )                                                    \
  CHANGED(BattleFlags, battle, )                                                  \
  CHANGED(Inventory, inventory, )                                                 \
  CHANGED(bool, usedItemThisTurn, false)                                          \
  KEPT(std::string_view, presetName, )                                            \
  CHANGED(ShopOffers, shopOffers, )                                               \
  CLEARABLE(std::optional<EventState>, eventState, std::nullopt, clearEventState) \
  CHANGED(bool, pendingDeath, false)                                              \
  CHANGED(RunLog, log, )                                                          \
  CHANGED(std::optional<DiceState>, diceState, std::nullopt)                      \
  CHANGED(SkillList, equippedSkills, )                                            \
  CHANGED(SkillList, ownedSkills, )                                               \
  CHANGED(SkillCooldowns, skillCooldowns, )                                       \
  CLEARABLE(std::optional<RewardChoices>, pendingRewardChoices, std::nullopt,     \
            clearPendingRewardChoices)                                            \
  CHANGED(int, shopRerollCount, 0)

struct GameState {
  static constexpr int kMaxFloor = 6;

  SAIKORO_GAME_STATE_FIELDS(SAIKORO_MEMBER, SAIKORO_MEMBER, SAIKORO_MEMBER)

  // A copy with the given fields replaced. maxFloor is always 6 and the
  // preset name is always kept.
  // Given a temporary (the usual call), what it holds is moved in. Called on
  // a temporary state (a chain of changes), the state itself is moved, not
  // copied.
  GameState copyWith(GameStateChanges&& changes) const&;
  GameState copyWith(GameStateChanges&& changes) &&;
  GameState copyWith(const GameStateChanges& changes) const;

  // A copy with `entry` appended to the log.
  GameState withLine(const LogEntry& entry) const&;
  GameState withLine(const LogEntry& entry) &&;
  // A copy with the entry of `message` and `args` appended to the log.
  template <LogMessage message, class... Args>
  GameState withLine(const Args&... args) const& {
    return withLine(logEntry<message>(args...));
  }
  template <LogMessage message, class... Args>
  GameState withLine(const Args&... args) && {
    return std::move(*this).withLine(logEntry<message>(args...));
  }

  bool operator==(const GameState&) const = default;
};

// The arguments of GameState::copyWith: a field left absent keeps its old
// value. eventState and the pending reward choices are cleared only
// through their clear flags, which win over a value.
struct GameStateChanges {
  SAIKORO_GAME_STATE_FIELDS(SAIKORO_CHANGE, SAIKORO_CHANGE, SAIKORO_NO_CHANGE)
  SAIKORO_GAME_STATE_FIELDS(SAIKORO_NO_CHANGE, SAIKORO_CLEAR_FLAG, SAIKORO_NO_CHANGE)

  // Made part of the copy that takes the changes, as copyWith is below: an
  // out-of-line destructor kept the changes in memory for its call.
  [[gnu::always_inline]] inline ~GameStateChanges() = default;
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
  SAIKORO_BATTLE_FLAGS_FIELDS(SAIKORO_TAKE, SAIKORO_TAKE)
  SAIKORO_BATTLE_FLAGS_FIELDS(SAIKORO_NO_CHANGE, SAIKORO_CLEAR)
}

template <class Changes>
[[gnu::always_inline]] inline void applyChanges(GameState& next, Changes&& changes) {
  next.maxFloor = GameState::kMaxFloor;
  SAIKORO_GAME_STATE_FIELDS(SAIKORO_TAKE, SAIKORO_TAKE, SAIKORO_NO_CHANGE)
  SAIKORO_GAME_STATE_FIELDS(SAIKORO_NO_CHANGE, SAIKORO_CLEAR, SAIKORO_NO_CHANGE)
}

// The given value, or the old one: a field is written once, never copied
// and then overwritten.
template <class T, class Given>
[[gnu::always_inline]] inline T pickedValue(const T& old, Given&& given) {
  return given ? T(*std::forward<Given>(given)) : old;
}

// A copy of `old` with the changes, made member by member.
template <class Changes>
[[gnu::always_inline]] inline GameState changedCopy(const GameState& old, Changes&& changes) {
  GameState next{SAIKORO_GAME_STATE_FIELDS(SAIKORO_PICK, SAIKORO_PICK_CLEARABLE, SAIKORO_KEEP)};
  next.maxFloor = GameState::kMaxFloor;
  return next;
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
  return copy_rules::changedCopy(*this, std::move(changes));
}

[[gnu::always_inline]] inline GameState GameState::copyWith(GameStateChanges&& changes) && {
  GameState next = std::move(*this);
  copy_rules::applyChanges(next, std::move(changes));
  return next;
}

inline GameState GameState::copyWith(const GameStateChanges& changes) const {
  return copy_rules::changedCopy(*this, changes);
}

// Only the log changes (and maxFloor is kept, as by every copy), so the
// copy is made whole and its log appended to: no changes to gather.
inline GameState GameState::withLine(const LogEntry& entry) const& {
  GameState next = *this;
  next.maxFloor = kMaxFloor;
  next.log.append(entry);
  return next;
}

inline GameState GameState::withLine(const LogEntry& entry) && {
  maxFloor = kMaxFloor;
  log.append(entry);
  return std::move(*this);
}

// forEachField(record, visit): visit(name, value) for every field of the
// record, in its order (the JSON writer's list).
SAIKORO_FIELD_VISITOR(PlayerState, SAIKORO_PLAYER_STATE_FIELDS(SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(EnemyState, SAIKORO_ENEMY_STATE_FIELDS(SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(BattleFlags, SAIKORO_BATTLE_FLAGS_FIELDS(SAIKORO_VISIT, SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(DiceState, SAIKORO_DICE_STATE_FIELDS(SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(EventState, SAIKORO_EVENT_STATE_FIELDS(SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(ShopOffer, SAIKORO_SHOP_OFFER_FIELDS(SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(RewardChoice, SAIKORO_REWARD_CHOICE_FIELDS(SAIKORO_VISIT))
SAIKORO_FIELD_VISITOR(GameState,
                      SAIKORO_GAME_STATE_FIELDS(SAIKORO_VISIT, SAIKORO_VISIT, SAIKORO_VISIT))

}  // namespace saikoro
