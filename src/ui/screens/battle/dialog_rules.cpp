#include "ui/screens/battle/dialog_rules.hpp"

#include <fmt/format.h>

#include <QtGlobal>
#include <algorithm>

#include "core/game_data.hpp"
#include "core/queries.hpp"

namespace saikoro {

DiceSummary diceSummary(const GameState& state, int presetIndex) {
  const DicePreset& preset = dicePresets[static_cast<std::size_t>(std::clamp(presetIndex, 0, 4))];
  DiceSummary summary;
  if (state.diceState) {
    const DiceState& dice = *state.diceState;
    summary.faceCount = dice.faceCount;
    summary.faces = dice.getEffectiveFaces();
    for (const auto& [position, amount] : dice.boosts) {
      summary.boosts.push_back({dice.baseFaces[static_cast<std::size_t>(position)], amount});
    }
  } else {
    summary.faces.assign(preset.faces.begin(), preset.faces.end());
  }
  summary.actualFaces = facesForRoll(state, preset);
  if (hasEffect(state, EventEffectType::warp)) {
    summary.notes.emplace_back(QT_TRANSLATE_NOOP("saikoro::DiceDialog", "歪み：1を2個追加"));
  }
  if (hasEffect(state, EventEffectType::inconsistency)) {
    summary.notes.emplace_back(QT_TRANSLATE_NOOP("saikoro::DiceDialog", "不整合：1を3個追加"));
  }
  return summary;
}

}  // namespace saikoro
