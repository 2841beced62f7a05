#include "reward_choices.hpp"

#include <fmt/format.h>

#include <array>
#include <string>

#include "game_data.hpp"

namespace saikoro {
namespace {

// A choice's label points into texts that last as long as the game: the
// skill choices' labels are made once, from the skill table.
std::string_view skillChoiceLabel(SkillType skill) {
  static const auto labels = [] {
    std::array<std::string, skills.size()> made;
    for (std::size_t i = 0; i < skills.size(); ++i) {
      made[i] = fmt::format("✨ {}", skills[i].name);
    }
    return made;
  }();
  return labels[static_cast<std::size_t>(skill)];
}

}  // namespace

RewardChoice skillChoice(SkillType skill) {
  return {RewardChoiceType::skill, skillChoiceLabel(skill), std::nullopt, skill};
}

}  // namespace saikoro
