#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace saikoro {

// A small JSON value for the replay tool's output and the scripts' `expect`
// lines. Objects keep their members in the order they were added. An object
// is either a record (fixed fields) or a map (keys taken from values, which
// may be missing); a map knows which keys it could hold, so that a lookup
// can tell a missing entry from a misspelt key.
struct JsonValue {
  enum class Kind { null, boolean, number, text, list, object };
  struct Member;
  using KeyCheck = std::function<bool(std::string_view)>;

  Kind kind = Kind::null;
  bool boolean = false;
  long long number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<Member> members;
  KeyCheck isMapKey;  // empty for a record

  static JsonValue null();
  static JsonValue ofBool(bool value);
  static JsonValue ofNumber(long long value);
  static JsonValue ofText(std::string value);
  static JsonValue list(std::vector<JsonValue> items);
  static JsonValue record(std::vector<Member> members);
  static JsonValue map(std::vector<Member> members, KeyCheck isKey);

  bool isMap() const { return static_cast<bool>(isMapKey); }
  // The member with that key, or null when there is none.
  const JsonValue* member(std::string_view key) const;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;
};

// Defined once Member is complete: making a JsonValue needs its members'
// destructor, and clang insists on the complete type there.
inline JsonValue JsonValue::null() {
  return {};
}

// `value` as JSON text: on one line without spaces when `indent` is 0, else
// one member or item per line, nested by `indent` spaces. Text is escaped as
// JSON requires; UTF-8 passes through unchanged.
std::string writeJson(const JsonValue& value, int indent = 0);

// `text` as a quoted JSON string.
std::string quoteJson(std::string_view text);

}  // namespace saikoro
