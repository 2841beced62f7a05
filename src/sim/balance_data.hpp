#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/json_value.hpp"
#include "core/balance.hpp"

namespace saikoro::sim {

// A data file that cannot be played on: what() names the file, the key
// path and the problem ("boss.json: enemies.boss3.hp: wants a whole number
// from 1 to 9999, not 0").
class BalanceDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One changed value, as the report states it: its key path and its value
// written as compact JSON ("enemies.boss3.hp", "25").
struct Override {
  std::string path;
  std::string value;

  bool operator==(const Override&) const = default;
};

// A designer's changes to the game's balance tables, checked in full: the
// document names only what it changes; `balance` is the built-in balance
// with the changes made.
struct BalanceData {
  JsonValue document = JsonValue::record({});
  std::vector<Override> overrides;  // in the document's order
  Balance balance;
};

// The changes of `document`, read from `source` (a file name, for the
// messages). Throws BalanceDataError at the first key or value that is
// unknown, of the wrong type or out of its range, so nothing ever plays on
// half-valid data.
BalanceData balanceData(const JsonValue& document, std::string_view source);

// The changes in the JSON file at `path`; throws BalanceDataError when the
// file cannot be read, is not JSON or holds a bad change.
BalanceData readBalanceFile(const std::string& path);

// The most the simulator reads from any file it is given (balance data, a
// sweep grid, a shard's partial report): far above any of them.
inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// The whole text of the file at `path`; throws BalanceDataError naming it
// when it cannot be read or holds more than kMaxInputBytes.
std::string fileText(const std::string& path);

}  // namespace saikoro::sim
