#pragma once

#include <optional>
#include <string_view>

// The records of a run list their fields once, in a list macro next to the
// record (SAIKORO_GAME_STATE_FIELDS and the like). Each entry is one of
//   CHANGED(type, name, default)             a field copyWith may set,
//   CLEARABLE(type, name, default, clearer)  an optional field copyWith may
//                                            set or, by its clear flag, empty,
//   KEPT(type, name, default)                a field copyWith never changes,
// and a record without changes lists every field as FIELD(type, name,
// default). The record's members, its changes type, the copy and the
// visit of its fields (forEachField, which the JSON writer reads) are all
// made from the list, so a field added to it is everywhere at once.

// The record's member.
#define SAIKORO_MEMBER(Type, name, init, ...) Type name{init};
// The changes' optional member, and nothing for a field that never changes.
#define SAIKORO_CHANGE(Type, name, ...) std::optional<Type> name{};
#define SAIKORO_NO_CHANGE(...)
// The changes' clear flag of a clearable field.
#define SAIKORO_CLEAR_FLAG(Type, name, init, clearer) bool clearer = false;
// The copy's step for the field: take the given value; empty it when told.
#define SAIKORO_TAKE(Type, name, ...) take(next.name, std::forward<Changes>(changes).name);
#define SAIKORO_CLEAR(Type, name, init, clearer) \
  if (changes.clearer) {                         \
    next.name.reset();                           \
  }
// The fresh copy's member: the given value, or the old one; empty when told
// to clear; a kept field keeps the old one.
#define SAIKORO_PICK(Type, name, ...) \
  .name = pickedValue(old.name, std::forward<Changes>(changes).name),
#define SAIKORO_PICK_CLEARABLE(Type, name, init, clearer) \
  .name = changes.clearer ? Type{} : pickedValue(old.name, std::forward<Changes>(changes).name),
#define SAIKORO_KEEP(Type, name, ...) .name = old.name,
// The visit's step: the field's name and value.
#define SAIKORO_VISIT(Type, name, ...) visit(std::string_view(#name), record.name);

// forEachField for a record whose list, expanded with SAIKORO_VISIT, is
// `fields`.
#define SAIKORO_FIELD_VISITOR(Record, fields)              \
  template <class Visit>                                   \
  void forEachField(const Record& record, Visit&& visit) { \
    fields                                                 \
  }
