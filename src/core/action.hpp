#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "enums.hpp"
#include "skill_list.hpp"

// Every player action of a run, as a value. Its text form is the command
// line of a scenario script ("roll", "buy 2", "useItem healPack"): one
// printer and one parser serve the scripts, the simulator, the property
// tests and anything that records a run.
namespace saikoro {

// The skills are held in place, so that every action is a plain value.
struct SetInitialSkills {
  SkillList skills;
  bool operator==(const SetInitialSkills&) const = default;
};
struct Roll {
  bool operator==(const Roll&) const = default;
};
struct Stop {
  bool operator==(const Stop&) const = default;
};
struct AcceptDeath {
  bool operator==(const AcceptDeath&) const = default;
};
struct LeaveShop {
  bool operator==(const LeaveShop&) const = default;
};
// The shop offer at `position` of the shown offers.
struct Buy {
  int position = 0;
  bool operator==(const Buy&) const = default;
};
struct RerollShop {
  bool operator==(const RerollShop&) const = default;
};
struct NextFromReward {
  bool operator==(const NextFromReward&) const = default;
};
struct SelectReward {
  int index = 0;
  bool operator==(const SelectReward&) const = default;
};
// Event choice 0, 1, 2 for A, B, C.
struct PickEvent {
  int index = 0;
  bool operator==(const PickEvent&) const = default;
};
struct BossShop {
  bool operator==(const BossShop&) const = default;
};
struct BossHeal {
  bool operator==(const BossHeal&) const = default;
};
struct ShowEffectDescription {
  EventEffectType effect = EventEffectType::warp;
  bool operator==(const ShowEffectDescription&) const = default;
};
struct ActivateLittleExtra {
  bool operator==(const ActivateLittleExtra&) const = default;
};
struct UseItem {
  ItemType item = ItemType::rerollToken;
  bool operator==(const UseItem&) const = default;
};

// The skills to have equipped, in this order (at most two, each owned),
// chosen between battles on the skill management screen.
struct EquipSkills {
  SkillList skills;
  bool operator==(const EquipSkills&) const = default;
};

using Action = std::variant<SetInitialSkills, Roll, Stop, AcceptDeath, LeaveShop, Buy, RerollShop,
                            NextFromReward, SelectReward, PickEvent, BossShop, BossHeal,
                            ShowEffectDescription, ActivateLittleExtra, UseItem, EquipSkills>;

// The command word of the action: "buy" for Buy{2}.
std::string_view actionName(const Action& action);

// The action as a script line: "buy 2", "useItem healPack",
// "setInitialSkills lifeInsurance safety", "equipSkills safety".
std::string toString(const Action& action);

// An action from its command word and its argument words. Throws
// std::invalid_argument with a message for an unknown word, a wrong number
// of arguments or an argument out of its kind.
Action parseAction(std::string_view name, std::span<const std::string_view> arguments);

// An action from a whole script line ("buy 2"), as above.
Action parseAction(std::string_view line);

bool isActionName(std::string_view name);

// The skills that `words` name, in order. Throws std::invalid_argument for a
// word that names no skill, or for more words than a list of skills holds.
SkillList parseSkills(std::span<const std::string_view> words);

// Each action's command as a script's help lists it, in the order above.
struct ActionSyntax {
  std::string_view name;
  std::string_view usage;
  std::string_view meaning;
};
std::span<const ActionSyntax> actionSyntax();

}  // namespace saikoro
