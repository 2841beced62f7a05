#pragma once

#include <string>
#include <vector>

#include "enums.hpp"
#include "text_language.hpp"

// What an item or a skill does where its table text says less than the
// rule does: the rule's own numbers, a line each, in `language`. The shop
// shows them under an offer's text and the compendium in its entry.
namespace saikoro {

std::vector<std::string> itemRuleLines(ItemType item, const TextLanguage& language);
std::vector<std::string> skillRuleLines(SkillType skill, const TextLanguage& language);

}  // namespace saikoro
