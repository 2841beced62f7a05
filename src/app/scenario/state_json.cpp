#include "app/scenario/state_json.hpp"

#include <optional>
#include <string>
#include <utility>

#include "app/scenario/json_path.hpp"

namespace saikoro {
namespace {

using Members = std::vector<JsonValue::Member>;

// Declared up front: the templates below call them for nested values.
JsonValue json(const PlayerState& p);
JsonValue json(const EnemyState& e);
JsonValue json(const BattleFlags& f);
JsonValue json(const DiceState& d);
JsonValue json(const EventState& e);
JsonValue json(const ShopOffer& o);
JsonValue json(const RewardChoice& c);
JsonValue json(const Boosts& boosts);
template <class T>
JsonValue json(const ImmutableList<T>& list);

JsonValue json(bool value) {
  return JsonValue::ofBool(value);
}
JsonValue json(int value) {
  return JsonValue::ofNumber(value);
}
JsonValue json(std::string_view value) {
  return JsonValue::ofText(std::string(value));
}
JsonValue json(const std::string& value) {
  return JsonValue::ofText(value);
}

template <class E>
requires std::is_enum_v<E> JsonValue json(E value) {
  return json(toString(value));
}

template <class T>
JsonValue json(const std::optional<T>& value) {
  return value ? json(*value) : JsonValue::null();
}

template <class List>
JsonValue jsonList(const List& list) {
  std::vector<JsonValue> items;
  for (const auto& item : list) {
    items.push_back(json(item));
  }
  return JsonValue::list(std::move(items));
}

template <class T>
JsonValue json(const ImmutableList<T>& list) {
  return jsonList(list);
}

template <class T, std::size_t N>
JsonValue json(const InlineList<T, N>& list) {
  return jsonList(list);
}

JsonValue json(const RunLog& log) {
  return jsonList(log);
}

template <class E, class V>
JsonValue json(const OrderedMap<E, V>& map) {
  Members members;
  for (const auto& [key, value] : map) {
    members.push_back({std::string(toString(key)), json(value)});
  }
  return JsonValue::map(std::move(members),
                        [](std::string_view key) { return enumFromString<E>(key).has_value(); });
}

bool isPosition(std::string_view key) {
  return !key.empty() && key.find_first_not_of("0123456789") == std::string_view::npos;
}

JsonValue json(const Boosts& boosts) {
  Members members;
  for (const auto& [position, boost] : boosts) {
    members.push_back({std::to_string(position), json(boost)});
  }
  return JsonValue::map(std::move(members), isPosition);
}

JsonValue json(const PlayerState& p) {
  return JsonValue::record({{"hp", json(p.hp)}, {"maxHp", json(p.maxHp)}});
}

JsonValue json(const EnemyState& e) {
  return JsonValue::record({{"id", json(e.id)},
                            {"name", json(e.name)},
                            {"hp", json(e.hp)},
                            {"maxHp", json(e.maxHp)},
                            {"attack", json(e.attack)},
                            {"isBoss", json(e.isBoss)},
                            {"isMidBoss", json(e.isMidBoss)},
                            {"ability", json(e.ability)}});
}

JsonValue json(const BattleFlags& f) {
  return JsonValue::record({{"accumulatedDamage", json(f.accumulatedDamage)},
                            {"lastRoll", json(f.lastRoll)},
                            {"safetyNetActive", json(f.safetyNetActive)},
                            {"safetyNetConsumed", json(f.safetyNetConsumed)},
                            {"doublerActive", json(f.doublerActive)},
                            {"limitBreakActive", json(f.limitBreakActive)},
                            {"limitBreakConsumed", json(f.limitBreakConsumed)},
                            {"allInActive", json(f.allInActive)},
                            {"effects", json(f.effects)},
                            {"foresightNext", json(f.foresightNext)},
                            {"hpBeforeTurn", json(f.hpBeforeTurn)},
                            {"safetySkillActive", json(f.safetySkillActive)},
                            {"littleExtraActive", json(f.littleExtraActive)},
                            {"rollCountThisBattle", json(f.rollCountThisBattle)},
                            {"lifeInsuranceUsed", json(f.lifeInsuranceUsed)},
                            {"boss1FirstHitTaken", json(f.boss1FirstHitTaken)},
                            {"boss3RollIndex", json(f.boss3RollIndex)},
                            {"boss4NextFixed", json(f.boss4NextFixed)}});
}

JsonValue json(const DiceState& d) {
  return JsonValue::record({{"faceCount", json(d.faceCount)},
                            {"baseFaces", json(d.baseFaces)},
                            {"boosts", json(d.boosts)},
                            {"presetId", json(d.presetId)}});
}

JsonValue json(const EventState& e) {
  return JsonValue::record({{"eventIndex", json(e.eventIndex)}, {"resolved", json(e.resolved)}});
}

JsonValue json(const ShopOffer& o) {
  return JsonValue::record({{"itemType", json(o.itemType)},
                            {"skillType", json(o.skillType)},
                            {"name", json(o.name)},
                            {"price", json(o.price)}});
}

JsonValue json(const RewardChoice& c) {
  return JsonValue::record({{"type", json(c.type)},
                            {"label", json(c.label)},
                            {"amount", json(c.amount)},
                            {"skillType", json(c.skillType)}});
}

// The state's top-level members in their order, each with its JSON.
struct StateMember {
  std::string_view name;
  JsonValue (*json)(const GameState&);
};

const StateMember stateMembers[] = {
    {"view", [](const GameState& s) { return json(s.view); }},
    {"outcome", [](const GameState& s) { return json(s.outcome); }},
    {"floor", [](const GameState& s) { return json(s.floor); }},
    {"maxFloor", [](const GameState& s) { return json(s.maxFloor); }},
    {"gold", [](const GameState& s) { return json(s.gold); }},
    {"player", [](const GameState& s) { return json(s.player); }},
    {"enemy", [](const GameState& s) { return json(s.enemy); }},
    {"battle", [](const GameState& s) { return json(s.battle); }},
    {"inventory", [](const GameState& s) { return json(s.inventory); }},
    {"usedItemThisTurn", [](const GameState& s) { return json(s.usedItemThisTurn); }},
    {"presetName", [](const GameState& s) { return json(s.presetName); }},
    {"shopOffers", [](const GameState& s) { return json(s.shopOffers); }},
    {"eventState", [](const GameState& s) { return json(s.eventState); }},
    {"pendingDeath", [](const GameState& s) { return json(s.pendingDeath); }},
    {"log", [](const GameState& s) { return json(s.log); }},
    {"diceState", [](const GameState& s) { return json(s.diceState); }},
    {"equippedSkills", [](const GameState& s) { return json(s.equippedSkills); }},
    {"ownedSkills", [](const GameState& s) { return json(s.ownedSkills); }},
    {"skillCooldowns", [](const GameState& s) { return json(s.skillCooldowns); }},
    {"pendingRewardChoices", [](const GameState& s) { return json(s.pendingRewardChoices); }},
    {"shopRerollCount", [](const GameState& s) { return json(s.shopRerollCount); }},
};

}  // namespace

JsonValue toJson(const GameState& s) {
  Members members;
  for (const StateMember& member : stateMembers) {
    members.push_back({std::string(member.name), member.json(s)});
  }
  return JsonValue::record(std::move(members));
}

JsonValue toJsonAt(const GameState& s, std::string_view path) {
  const std::string_view first = path.substr(0, path.find('.'));
  Members members;
  for (const StateMember& member : stateMembers) {
    if (member.name == first) {
      members.push_back({std::string(member.name), member.json(s)});
    }
  }
  // A record of that one member: lookupPath finds the value, or refuses a
  // path that the whole state would refuse, with the same message.
  return lookupPath(JsonValue::record(std::move(members)), path);
}

}  // namespace saikoro
