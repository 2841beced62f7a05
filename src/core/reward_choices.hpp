#pragma once

#include <optional>
#include <string>

#include "models.hpp"
#include "text_language.hpp"

// The choices a won battle offers on the reward screen.
namespace saikoro {

inline const RewardChoice diceAdjustmentChoice{RewardChoiceType::diceAdjustment,
                                               SAIKORO_TEXT("reward", "⬆️ 出目調整"),
                                               std::nullopt, std::nullopt};
inline const RewardChoice diceEvolutionChoice{RewardChoiceType::diceEvolution,
                                              SAIKORO_TEXT("reward", "🎲 サイコロ進化"),
                                              std::nullopt, std::nullopt};
inline const RewardChoice hpRecoverChoice{RewardChoiceType::hpRecover,
                                          SAIKORO_TEXT("reward", "💊 HP回復+15"), 15, std::nullopt};
inline const RewardChoice skipRewardChoice{RewardChoiceType::skipReward,
                                           SAIKORO_TEXT("reward", "❌ 受け取らない"), std::nullopt,
                                           std::nullopt};

// The choice that grants `skill`, labelled "✨ {skill name}".
RewardChoice skillChoice(SkillType skill);

// The choice's label as `language` says it; a skill's names the skill in it.
std::string rewardLabel(const RewardChoice& choice, const TextLanguage& language);

}  // namespace saikoro
