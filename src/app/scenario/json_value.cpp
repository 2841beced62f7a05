/*
 * Builds JsonValue objects, looks up their members and writes them as JSON text. The writer
 * recurses: write() handles one value and passes lists and objects to writeEntries(), which sets
 * the brackets, commas and line breaks and calls back for each entry. All of it appends to one
 * string.
 */
#include "app/scenario/json_value.hpp"

#include <fmt/format.h>

#include <utility>

namespace saikoro {

// Like the other factories, this sets the kind and the one field that goes with it; the rest keep
// their defaults.
JsonValue JsonValue::ofBool(bool value) {
  JsonValue v;
  v.kind = Kind::boolean;
  v.boolean = value;
  return v;
}

JsonValue JsonValue::ofNumber(long long value) {
  JsonValue v;
  v.kind = Kind::number;
  v.number = value;
  return v;
}

JsonValue JsonValue::ofText(std::string value) {
  JsonValue v;
  v.kind = Kind::text;
  v.text = std::move(value);
  return v;
}

JsonValue JsonValue::list(std::vector<JsonValue> items) {
  JsonValue v;
  v.kind = Kind::list;
  v.items = std::move(items);
  return v;
}

JsonValue JsonValue::record(std::vector<Member> members) {
  JsonValue v;
  v.kind = Kind::object;
  v.members = std::move(members);
  return v;
}

// A map is a record with a key check, so `isKey` must not be empty, or isMap() would say false.
JsonValue JsonValue::map(std::vector<Member> members, KeyCheck isKey) {
  JsonValue v = record(std::move(members));
  v.isMapKey = std::move(isKey);
  return v;
}

// Searches in order, so the first of two equal keys wins. Other kinds have no members and give
// null. The pointer is good only while `members` is unchanged.
const JsonValue* JsonValue::member(std::string_view key) const {
  for (const Member& m : members) {
    if (m.key == key) {
      return &m.value;
    }
  }
  return nullptr;
}

std::string quoteJson(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

namespace {

void write(const JsonValue& value, int indent, int depth, std::string& out);

// Writes the entries of a list or object between `open` and `close`, each
// given by `writeEntry(i)`.
template <class WriteEntry>
void writeEntries(std::size_t count, char open, char close, int indent, int depth, std::string& out,
                  WriteEntry writeEntry) {
  out += open;
  // An empty list or object stays on one line as [] or {}, whatever the indent.
  if (count == 0) {
    out += close;
    return;
  }
  // Entries sit one level deeper than their brackets: with indent 2 at depth 1 they get 4 spaces,
  // and the closing bracket gets 2.
  const std::string inner(static_cast<std::size_t>(indent * (depth + 1)), ' ');
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      out += ',';
    }
    if (indent > 0) {
      out += '\n';
      out += inner;
    }
    writeEntry(i);
  }
  if (indent > 0) {
    out += '\n';
    out += std::string(static_cast<std::size_t>(indent * depth), ' ');
  }
  out += close;
}

// `depth` is the level of the value itself. The opening bracket goes where the text stands, so
// only entries and closing brackets need indenting.
void write(const JsonValue& value, int indent, int depth, std::string& out) {
  switch (value.kind) {
    case JsonValue::Kind::null:
      out += "null";
      break;
    case JsonValue::Kind::boolean:
      out += value.boolean ? "true" : "false";
      break;
    case JsonValue::Kind::number:
      out += std::to_string(value.number);
      break;
    case JsonValue::Kind::text:
      out += quoteJson(value.text);
      break;
    case JsonValue::Kind::list:
      writeEntries(value.items.size(), '[', ']', indent, depth, out,
                   [&](std::size_t i) { write(value.items[i], indent, depth + 1, out); });
      break;
    case JsonValue::Kind::object:
      writeEntries(value.members.size(), '{', '}', indent, depth, out, [&](std::size_t i) {
        out += quoteJson(value.members[i].key);
        // The space after the colon belongs to the indented form; the one-line form has none.
        out += indent > 0 ? ": " : ":";
        write(value.members[i].value, indent, depth + 1, out);
      });
      break;
  }
}

}  // namespace

std::string writeJson(const JsonValue& value, int indent) {
  std::string out;
  write(value, indent, 0, out);
  return out;
}

}  // namespace saikoro
