#include "reward_choices.hpp"

#include <fmt/format.h>

#include <array>
#include <string>

#include "game_data.hpp"

namespace saikoro {
namespace {

std::string skillLabel(SkillType skill, const TextLanguage& language) {
  return saidIn(language, "reward", SAIKORO_TEXT("reward", "✨ {}"),
                language.text("skill", skillOf(skill).name));
}

// A choice's label points into texts that last as long as the game: the
// skill choices' labels are made once, from the skill table.
std::string_view skillChoiceLabel(SkillType skill) {
  static const auto labels = [] {
    std::array<std::string, skills.size()> made;
    for (std::size_t i = 0; i < skills.size(); ++i) {
      made[i] = skillLabel(skills[i].type, sourceLanguage());
    }
    return made;
  }();
  return labels[static_cast<std::size_t>(skill)];
}

}  // namespace

RewardChoice skillChoice(SkillType skill) {
  return {RewardChoiceType::skill, skillChoiceLabel(skill), std::nullopt, skill};
}

std::string rewardLabel(const RewardChoice& choice, const TextLanguage& language) {
  if (choice.type == RewardChoiceType::skill && choice.skillType) {
    return skillLabel(*choice.skillType, language);
  }
  return std::string(language.text("reward", choice.label));
}

}  // namespace saikoro
