/*
 * Writes the second line of a reward button by working out the effect from the current state
 * without changing it. The switch picks the text by the kind of reward; both dice rewards look up
 * the die from the state and the preset.
 */
#include "ui/screens/reward_detail.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {

std::string adjustmentDetail(const DiceState& die) {
  // A ceiling of 0 marks a die whose faces can't be raised.
  const int ceiling = maxBoostFor(die.faceCount);
  if (ceiling == 0) {
    return fmt::format("{}面のサイコロは強化できない（変化なし）", die.faceCount);
  }
  return fmt::format("1以外の出目1つに+1（1面につき最大+{}）", ceiling);
}

std::string evolutionDetail(const DiceState& die) {
  const std::vector<int> added = facesAddedOnEvolution(die);
  if (added.empty()) {
    return fmt::format("面は増えない / 最大HP-{}", kEvolutionMaxHpCost);
  }
  // The new face count is the old one plus the number of added faces: 6 faces and 2 added read "6面
  // → 8面".
  return fmt::format("{}面 → {}面：出目 {} を追加 / 最大HP-{}", die.faceCount,
                     die.faceCount + static_cast<int>(added.size()), fmt::join(added, ", "),
                     kEvolutionMaxHpCost);
}

std::string healDetail(const PlayerState& player, int amount) {
  // Applies the heal to a copy, so the line shows the resulting hit points and not just the
  // amount.
  const PlayerState healed = withHpChange(player, amount);
  return fmt::format("HP {} → {}（最大{}）", player.hp, healed.hp, healed.maxHp);
}

}  // namespace

QString rewardDetail(const GameState& state, const DicePreset& preset, const RewardChoice& choice) {
  switch (choice.type) {
    case RewardChoiceType::skill:
      // A skill reward without a skill type gets an empty line.
      return choice.skillType ? fromUtf8(skillOf(*choice.skillType).description) : QString();
    case RewardChoiceType::diceAdjustment:
      return fromUtf8(adjustmentDetail(dieOf(state, preset)));
    case RewardChoiceType::diceEvolution:
      return fromUtf8(evolutionDetail(dieOf(state, preset)));
    case RewardChoiceType::hpRecover:
      return fromUtf8(healDetail(state.player, choice.amount.value_or(0)));
    case RewardChoiceType::skipReward:
      return {};
  }
  return {};
}

}  // namespace saikoro
