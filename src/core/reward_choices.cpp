/*
 * Builds a skill's reward choice, taking its label from the skill table.
 */
#include "reward_choices.hpp"

#include <fmt/format.h>

#include "game_data.hpp"

namespace saikoro {

RewardChoice skillChoice(SkillType skill) {
  return {RewardChoiceType::skill, fmt::format("✨ {}", skillOf(skill).name), std::nullopt, skill};
}

}  // namespace saikoro
