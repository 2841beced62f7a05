#include "sim/policy.hpp"

#include <charconv>
#include <optional>

#include "sim/cautious_policy.hpp"
#include "sim/expert_policy.hpp"
#include "sim/random_policy.hpp"
#include "sim/threshold_policy.hpp"

namespace saikoro::sim {
namespace {

// The whole of `text` as a number, or absent.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters make the text invalid, so "15x" is absent rather than 15.
  if (error != std::errc() || stop != end || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::unique_ptr<Policy> makePolicy(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::string_view kind = text.substr(0, colon);
  const bool hasArgument = colon != std::string_view::npos;
  const std::string_view argument = hasArgument ? text.substr(colon + 1) : std::string_view();
  if (kind == "expert" && !hasArgument) {
    return std::make_unique<ExpertPolicy>();
  }
  if (kind == "random" && !hasArgument) {
    return std::make_unique<RandomPolicy>();
  }
  if (kind == "threshold" && hasArgument) {
    const std::optional<int> threshold = parseNumber<int>(argument);
    if (threshold && *threshold >= 1) {
      return std::make_unique<ThresholdPolicy>(*threshold);
    }
    return nullptr;
  }
  if (kind == "cautious") {
    if (!hasArgument) {
      return std::make_unique<CautiousPolicy>();
    }
    const std::optional<double> level = parseNumber<double>(argument);
    if (level && *level >= 0.0 && *level <= 1.0) {
      return std::make_unique<CautiousPolicy>(*level);
    }
  }
  return nullptr;
}

}  // namespace saikoro::sim
