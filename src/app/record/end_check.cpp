#include "app/record/end_check.hpp"

#include <fmt/format.h>

#include "core/log_text.hpp"

namespace saikoro {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001b3;

std::uint64_t hashed(std::uint64_t hash, unsigned char byte) {
  return (hash ^ byte) * kFnvPrime;
}

std::string outcomeName(const std::optional<RunOutcome>& outcome) {
  return outcome ? std::string(toString(*outcome)) : std::string("none");
}

}  // namespace

std::uint64_t logHash(const RunLog& log) {
  std::uint64_t hash = kFnvOffset;
  for (const LogEntry& entry : log) {
    for (const char c : logLine(entry, sourceLanguage())) {
      hash = hashed(hash, static_cast<unsigned char>(c));
    }
    hash = hashed(hash, '\n');
  }
  return hash;
}

EndCheck endCheckOf(const GameState& state, int level) {
  return EndCheck{.floor = state.floor,
                  .level = level,
                  .hp = state.player.hp,
                  .maxHp = state.player.maxHp,
                  .gold = state.gold,
                  .view = state.view,
                  .outcome = state.outcome,
                  .logLines = state.log.size(),
                  .logHash = logHash(state.log)};
}

std::optional<std::string> endCheckMismatch(const EndCheck& expected, const EndCheck& found) {
  const auto differs = [](std::string_view what, const auto& is, const auto& says) {
    return fmt::format("the {} is {}, the record says {}", what, is, says);
  };
  if (found.level != expected.level) {
    return differs("challenge level", found.level, expected.level);
  }
  if (found.floor != expected.floor) {
    return differs("floor", found.floor, expected.floor);
  }
  if (found.hp != expected.hp) {
    return differs("hp", found.hp, expected.hp);
  }
  if (found.maxHp != expected.maxHp) {
    return differs("maxHp", found.maxHp, expected.maxHp);
  }
  if (found.gold != expected.gold) {
    return differs("gold", found.gold, expected.gold);
  }
  if (found.view != expected.view) {
    return differs("view", toString(found.view), toString(expected.view));
  }
  if (found.outcome != expected.outcome) {
    return differs("outcome", outcomeName(found.outcome), outcomeName(expected.outcome));
  }
  if (found.logLines != expected.logLines) {
    return differs("log's line count", found.logLines, expected.logLines);
  }
  if (found.logHash != expected.logHash) {
    return differs("log's hash", fmt::format("{:016x}", found.logHash),
                   fmt::format("{:016x}", expected.logHash));
  }
  return std::nullopt;
}

}  // namespace saikoro
