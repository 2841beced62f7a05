#include "app/record/seeded_run.hpp"

#include <fmt/format.h>

#include <string>

#include "app/record/run_record.hpp"
#include "app/record/seeds.hpp"
#include "core/game_data.hpp"
#include "core/shown_text.hpp"

namespace saikoro {
namespace {

int presetOf(std::string_view text) {
  for (std::size_t i = 0; i < dicePresets.size(); ++i) {
    if (text == dicePresets[i].id || text == std::to_string(i)) {
      return static_cast<int>(i);
    }
  }
  std::string ids;
  for (const DicePreset& preset : dicePresets) {
    ids += fmt::format("{}{}", ids.empty() ? "" : ", ", preset.id);
  }
  throw SeededRunError(fmt::format("--preset \"{}\" is neither 0-{} nor a preset id ({})",
                                   shownText(text), dicePresets.size() - 1, ids));
}

}  // namespace

std::optional<SeededRun> parseSeededRun(std::optional<std::string_view> seed,
                                        std::optional<std::string_view> preset) {
  if (!seed) {
    if (preset) {
      throw SeededRunError("--preset needs --seed");
    }
    return std::nullopt;
  }
  const std::optional<std::uint64_t> number =
      seed->find_first_of(" \t") == std::string_view::npos ? parseSeed(*seed) : std::nullopt;
  if (!number) {
    throw SeededRunError(fmt::format("--seed \"{}\" is not a whole number from 0 to {}",
                                     shownText(*seed), kMaxSeed));
  }
  return SeededRun{*number, preset ? presetOf(*preset) : 0};
}

}  // namespace saikoro
