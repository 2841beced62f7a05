#include "app/scenario/state_json.hpp"

#include <optional>
#include <string>
#include <utility>

#include "app/scenario/json_path.hpp"
#include "core/log_text.hpp"

namespace saikoro {
namespace {

using Members = std::vector<JsonValue::Member>;

// A record of the state: one that lists its fields (forEachField).
template <class T>
concept Record = requires(const T& record) {
  forEachField(record, [](std::string_view, const auto&) {});
};

// Declared up front: the templates below call them for nested values.
template <Record R>
JsonValue json(const R& record);
JsonValue json(const Boosts& boosts);
template <class T, std::size_t N>
JsonValue json(const InlineList<T, N>& list);

JsonValue json(bool value) {
  return JsonValue::ofBool(value);
}
JsonValue json(int value) {
  return JsonValue::ofNumber(value);
}
// A plain char pointer would choose the bool overload, because that conversion ranks above one to
// a class type; pass text as string_view or std::string.
JsonValue json(std::string_view value) {
  return JsonValue::ofText(std::string(value));
}
JsonValue json(const std::string& value) {
  return JsonValue::ofText(value);
}

// Enumerations become text by their names, so an expect line compares them without quotes.
template <class E>
requires std::is_enum_v<E> JsonValue json(E value) {
  return json(toString(value));
}

template <class T>
JsonValue json(const std::optional<T>& value) {
  // An empty optional is written as null rather than left out, so its key is still there for a
  // path to find.
  return value ? json(*value) : JsonValue::null();
}

// Items keep their order, since a path such as pendingRewardChoices.0.type picks one by its place.
template <class List>
JsonValue jsonList(const List& list) {
  std::vector<JsonValue> items;
  for (const auto& item : list) {
    items.push_back(json(item));
  }
  return JsonValue::list(std::move(items));
}

template <class T, std::size_t N>
JsonValue json(const InlineList<T, N>& list) {
  return jsonList(list);
}

JsonValue json(const RunLog& log) {
  return jsonList(logLines(log, sourceLanguage()));
}

template <class E, class V>
JsonValue json(const OrderedMap<E, V>& map) {
  Members members;
  for (const auto& [key, value] : map) {
    members.push_back({std::string(toString(key)), json(value)});
  }
  // The test tells a possible key from a misspelt one: battle.effects.warp can read as null while
  // no such effect runs, but a name that enumFromString does not know is no key at all.
  return JsonValue::map(std::move(members),
                        [](std::string_view key) { return enumFromString<E>(key).has_value(); });
}

bool isPosition(std::string_view key) {
  // The emptiness check is needed because searching an empty key also gives npos. 0 and 12 pass;
  // -1 and 1a do not.
  return !key.empty() && key.find_first_not_of("0123456789") == std::string_view::npos;
}

JsonValue json(const Boosts& boosts) {
  Members members;
  for (const auto& [position, boost] : boosts) {
    // Keys are the positions themselves, so with boosts at 0 and 4 the path diceState.boosts.4
    // names the second entry, and diceState.boosts.1 an absent one.
    members.push_back({std::to_string(position), json(boost)});
  }
  return JsonValue::map(std::move(members), isPosition);
}

// A record's fields as its members, in their order.
template <Record R>
JsonValue json(const R& record) {
  Members members;
  forEachField(record, [&members](std::string_view name, const auto& value) {
    members.push_back({std::string(name), json(value)});
  });
  return JsonValue::record(std::move(members));
}

}  // namespace

JsonValue toJson(const GameState& s) {
  return json(s);
}

JsonValue toJsonAt(const GameState& s, std::string_view path) {
  const std::string_view first = path.substr(0, path.find('.'));
  Members members;
  forEachField(s, [&members, first](std::string_view name, const auto& value) {
    if (name == first) {
      members.push_back({std::string(name), json(value)});
    }
  });
  // A record of that one member: lookupPath finds the value, or refuses a
  // path that the whole state would refuse, with the same message.
  return lookupPath(JsonValue::record(std::move(members)), path);
}

}  // namespace saikoro
