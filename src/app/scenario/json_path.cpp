/*
 * Walks a JsonValue tree along a dotted path and returns a reference to the value it reaches. Each
 * step is handled by the kind of the current value: a position in a list, a key in an object.
 * Values that are merely absent give a shared null, while steps that can never be right throw
 * JsonPathError.
 */
#include "app/scenario/json_path.hpp"

#include <fmt/format.h>

#include <charconv>

#include "core/shown_text.hpp"

namespace saikoro {
namespace {

// Static, so that the returned reference stays valid after the call.
const JsonValue& nullValue() {
  static const JsonValue null;
  return null;
}

const JsonValue& listItem(const JsonValue& list, std::string_view step, std::string_view path) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
  // The whole step must be digits: "1x" stops early and "-1" does not parse, so both are refused.
  if (error != std::errc() || end != step.data() + step.size()) {
    throw JsonPathError(
        fmt::format("path {}: \"{}\" is not a list position", shownText(path), shownText(step)));
  }
  return index < list.items.size() ? list.items[index] : nullValue();
}

const JsonValue& objectMember(const JsonValue& object, std::string_view step,
                              std::string_view path) {
  if (const JsonValue* found = object.member(step)) {
    return *found;
  }
  // A map may lack an entry for a key it could hold, and that reads as null. A record has all its
  // fields, so a miss there is an error.
  if (object.isMap() && object.isMapKey(step)) {
    return nullValue();
  }
  throw JsonPathError(fmt::format("path {}: no {} \"{}\"", shownText(path),
                                  object.isMap() ? "key" : "field", shownText(step)));
}

}  // namespace

const JsonValue& lookupPath(const JsonValue& root, std::string_view path) {
  const JsonValue* current = &root;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string_view step =
        path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Catches an empty path, "a..b" and a trailing dot as in "a.".
    if (step.empty()) {
      throw JsonPathError(fmt::format("path {}: empty step", shownText(path)));
    }
    switch (current->kind) {
      case JsonValue::Kind::null:
        // Ends the walk at once; the steps after this one are not checked.
        return nullValue();
      case JsonValue::Kind::list:
        current = &listItem(*current, step, path);
        break;
      case JsonValue::Kind::object:
        current = &objectMember(*current, step, path);
        break;
      default:
        throw JsonPathError(fmt::format("path {}: cannot step into {} with \"{}\"", shownText(path),
                                        shownText(writeJson(*current)), shownText(step)));
    }
    if (dot == std::string_view::npos) {
      return *current;
    }
    start = dot + 1;
  }
}

}  // namespace saikoro
