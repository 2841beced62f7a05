#pragma once

#include <cstddef>

#include "enums.hpp"
#include "inline_list.hpp"

namespace saikoro {

// Skills in order: a run's owned or equipped skills, or the skills an action
// names. A run holds each skill at most twice: the shop's two skill offers
// may be the same skill and both may be bought, while the starting skills
// repeat none (the rules refuse that) and a reward or a later shop offers
// only skills not owned.
inline constexpr std::size_t kMaxSkillEntries = 2 * EnumNames<SkillType>::names.size();
using SkillList = InlineList<SkillType, kMaxSkillEntries>;

}  // namespace saikoro
