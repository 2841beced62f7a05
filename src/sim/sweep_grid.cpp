/*
 * Expands a grid file into one checked set of balance data per combination of values.
 * readSweepGrid first turns each member into an axis, refusing bad paths, repeats and oversized
 * grids, and only then builds the variants. For each one it copies the base, writes one value per
 * axis with setAt and passes the document to balanceData.
 */
#include "sim/sweep_grid.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "app/scenario/json_read.hpp"

namespace saikoro::sim {
namespace {

// One grid member: the path as written, the same path split into keys, and the values to try
// there.
struct Axis {
  std::string path;
  std::vector<std::string> keys;
  std::vector<JsonValue> values;
};

// Splits at every dot and keeps empty pieces, so that \"a..b\" gives \"a\", \"\" and \"b\" and the
// caller can refuse it.
std::vector<std::string> keysOf(const std::string& path) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    // For the last key dot is npos, and substr cuts the oversized length at the end of the string.
    keys.push_back(path.substr(start, dot - start));
    if (dot == std::string::npos) {
      return keys;
    }
    start = dot + 1;
  }
}

// `document` with the value at `keys` set, the objects on the way made
// when missing; false when the way runs through a value that is not an
// object.
bool setAt(JsonValue& document, const std::vector<std::string>& keys, std::size_t depth,
           const JsonValue& value) {
  if (document.kind != JsonValue::Kind::object) {
    return false;
  }
  auto member = std::find_if(document.members.begin(), document.members.end(),
                             [&](const JsonValue::Member& m) { return m.key == keys[depth]; });
  if (member == document.members.end()) {
    document.members.push_back(
        {keys[depth], depth + 1 == keys.size() ? value : JsonValue::record({})});
    // Found anew, because push_back may have invalidated the iterator. A missing object on the way
    // starts empty and is filled by the recursion.
    member = document.members.end() - 1;
  }
  if (depth + 1 == keys.size()) {
    member->value = value;
    return true;
  }
  return setAt(member->value, keys, depth + 1, value);
}

}  // namespace

SweepGrid readSweepGrid(const std::string& path, const JsonValue& base) {
  const auto fail = [&](std::string_view problem) {
    return BalanceDataError(fmt::format("{}: {}", path, problem));
  };
  JsonValue grid;
  try {
    grid = readJson(fileText(path));
  } catch (const JsonReadError& error) {
    throw fail(fmt::format("not JSON the simulator reads: {}", error.what()));
  }
  if (grid.kind != JsonValue::Kind::object || grid.members.empty()) {
    throw fail(
        "wants an object from key paths to lists of values, such as "
        "{\"enemies.boss3.hp\": [50, 60]}");
  }
  std::vector<Axis> axes;
  std::size_t variants = 1;
  for (const JsonValue::Member& member : grid.members) {
    const std::vector<std::string> keys = keysOf(member.key);
    if (std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return k.empty(); })) {
      throw fail(fmt::format("{}: not a key path such as enemies.boss3.hp", member.key));
    }
    // A repeated path would let the later list overwrite the earlier one while still multiplying
    // the number of variants.
    if (std::any_of(axes.begin(), axes.end(),
                    [&](const Axis& a) { return a.path == member.key; })) {
      throw fail(fmt::format("{}: given twice", member.key));
    }
    if (member.value.kind != JsonValue::Kind::list || member.value.items.empty()) {
      throw fail(fmt::format("{}: wants a list of the values to try", member.key));
    }
    // Checked after each factor, before any variant is built: lists of 40 and 30 values give 1200
    // and are refused.
    variants *= member.value.items.size();
    if (variants > kMaxVariants) {
      throw fail(fmt::format("more than {} variants in one sweep", kMaxVariants));
    }
    axes.push_back({member.key, keys, member.value.items});
  }

  SweepGrid sweep;
  for (const Axis& axis : axes) {
    sweep.paths.push_back(axis.path);
  }
  // Works like an odometer with one position per axis. For lists of 2 and 3 values it runs (0,0),
  // (0,1), (0,2), (1,0), (1,1), (1,2).
  std::vector<std::size_t> at(axes.size(), 0);
  for (std::size_t n = 0; n < variants; ++n) {
    // A fresh copy each time, so nothing set for one variant carries over to the next.
    JsonValue document = base;
    for (std::size_t a = 0; a < axes.size(); ++a) {
      if (!setAt(document, axes[a].keys, 0, axes[a].values[at[a]])) {
        throw fail(
            fmt::format("{}: the base data holds a value on the way, not an object", axes[a].path));
      }
    }
    sweep.variants.push_back(balanceData(document, path));
    // The next combination: the last path changes fastest.
    for (std::size_t a = axes.size(); a-- > 0;) {
      if (++at[a] < axes[a].values.size()) {
        break;
      }
      // This axis has run through its values: it starts over and the loop carries on to the axis
      // before it.
      at[a] = 0;
    }
  }
  return sweep;
}

}  // namespace saikoro::sim
