/*
 * Converts RunEnd to its name and back through one table.
 */
#include "app/history/past_run.hpp"

#include <array>

namespace saikoro {
namespace {

// Indexed by RunEnd's value, so the order must match the enum's: `lost` is 1, the second name.
constexpr std::array<std::string_view, 3> kEndNames{"won", "lost", "abandoned"};

}  // namespace

std::string_view toString(RunEnd end) {
  return kEndNames[static_cast<std::size_t>(end)];
}

std::optional<RunEnd> runEndNamed(std::string_view name) {
  for (std::size_t i = 0; i < kEndNames.size(); ++i) {
    if (kEndNames[i] == name) {
      return static_cast<RunEnd>(i);
    }
  }
  return std::nullopt;
}

}  // namespace saikoro
