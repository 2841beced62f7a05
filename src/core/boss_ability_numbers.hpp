#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "balance.hpp"
#include "text_language.hpp"

// A boss's ability told in its numbers (thresholds, shares, chances), read
// from the balance the rules play by, in the language asked for.
namespace saikoro {

// One line per part of the ability of the enemy of `enemyId`; none for an
// enemy without an ability.
std::vector<std::string> bossAbilityLines(std::string_view enemyId, const Balance& balance,
                                          const TextLanguage& language);

}  // namespace saikoro
