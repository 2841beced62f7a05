#include "ui/screens/reward_detail.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <QCoreApplication>

#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {

QString adjustmentDetail(const DiceState& die) {
  const int ceiling = maxBoostFor(die.faceCount);
  if (ceiling == 0) {
    return QCoreApplication::translate("RewardDetail", "%1面のサイコロは強化できない（変化なし）")
        .arg(die.faceCount);
  }
  return QCoreApplication::translate("RewardDetail", "1以外の出目1つに+1（1面につき最大+%1）")
      .arg(ceiling);
}

QString evolutionDetail(const DiceState& die) {
  const std::vector<int> added = facesAddedOnEvolution(die);
  if (added.empty()) {
    return QCoreApplication::translate("RewardDetail", "面は増えない / 最大HP-%1")
        .arg(kEvolutionMaxHpCost);
  }
  return QCoreApplication::translate("RewardDetail", "%1面 → %2面：出目 %3 を追加 / 最大HP-%4")
      .arg(die.faceCount)
      .arg(die.faceCount + static_cast<int>(added.size()))
      .arg(fromUtf8(fmt::format("{}", fmt::join(added, ", "))))
      .arg(kEvolutionMaxHpCost);
}

QString healDetail(const PlayerState& player, int amount) {
  const PlayerState healed = withHpChange(player, amount);
  return QCoreApplication::translate("RewardDetail", "HP %1 → %2（最大%3）")
      .arg(player.hp)
      .arg(healed.hp)
      .arg(healed.maxHp);
}

}  // namespace

QString rewardDetail(const GameState& state, const DicePreset& preset, const RewardChoice& choice,
                     const TextLanguage& language) {
  switch (choice.type) {
    case RewardChoiceType::skill:
      return choice.skillType ? ruleText(language, "skill", skillOf(*choice.skillType).description)
                              : QString();
    case RewardChoiceType::diceAdjustment:
      return adjustmentDetail(dieOf(state, preset));
    case RewardChoiceType::diceEvolution:
      return evolutionDetail(dieOf(state, preset));
    case RewardChoiceType::hpRecover:
      return healDetail(state.player, choice.amount.value_or(0));
    case RewardChoiceType::skipReward:
      return {};
  }
  return {};
}

}  // namespace saikoro
