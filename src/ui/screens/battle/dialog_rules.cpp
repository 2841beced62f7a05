#include "ui/screens/battle/dialog_rules.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/engine.hpp"
#include "core/game_data.hpp"

namespace saikoro {

std::optional<std::string> itemRefusal(const GameState& state, ItemType item) {
  const int count = state.inventory.valueOr(item, 0);
  if (count <= 0) {
    return "所持数が0です";
  }
  if (state.pendingDeath) {
    if (item != ItemType::rerollToken) {
      return "死亡時は再振りトークンのみ使用可能";
    }
    return std::nullopt;
  }
  if (state.usedItemThisTurn) {
    return "このターンは既にアイテムを使用済み";
  }
  return std::nullopt;
}

std::optional<std::string> skillRefusal(const GameState& state, SkillType skill) {
  if (!state.equippedSkills.contains(skill)) {
    return "装備されていません";
  }
  const int cooldown = state.skillCooldowns.valueOr(skill, 0);
  if (cooldown >= 1) {
    return fmt::format("クールダウン中（残り{}戦闘）", cooldown);
  }
  return std::nullopt;
}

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
  summary.actualFaces = summary.faces;
  if (hasEffect(state, EventEffectType::warp)) {
    summary.actualFaces.insert(summary.actualFaces.end(), 2, 1);
    summary.notes.emplace_back("歪み：1を2個追加");
  }
  if (hasEffect(state, EventEffectType::inconsistency)) {
    summary.actualFaces.insert(summary.actualFaces.end(), 3, 1);
    summary.notes.emplace_back("不整合：1を3個追加");
  }
  return summary;
}

}  // namespace saikoro
