#pragma once

#include <optional>

#include "models.hpp"

// The choices a won battle offers on the reward screen.
namespace saikoro {

inline const RewardChoice diceAdjustmentChoice{RewardChoiceType::diceAdjustment,
                                               "⬆️ 出目調整", std::nullopt, std::nullopt};
inline const RewardChoice diceEvolutionChoice{RewardChoiceType::diceEvolution, "🎲 サイコロ進化",
                                              std::nullopt, std::nullopt};
inline const RewardChoice hpRecoverChoice{RewardChoiceType::hpRecover, "💊 HP回復+15", 15,
                                          std::nullopt};
inline const RewardChoice skipRewardChoice{RewardChoiceType::skipReward, "❌ 受け取らない",
                                           std::nullopt, std::nullopt};

// The choice that grants `skill`, labelled "✨ {skill name}".
RewardChoice skillChoice(SkillType skill);

}  // namespace saikoro
