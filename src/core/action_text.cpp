// The text form of the actions: one table of command words, in the order of
// the Action alternatives, with each one's help and parser.
#include <fmt/format.h>

#include <array>

#include "action.hpp"
#include "words.hpp"

namespace saikoro {
namespace {

using Words = std::span<const std::string_view>;

// Serves the actions without fields: a stray word, as in "roll 3", fails the count check.
template <class A>
Action plain(Words args, std::string_view usage) {
  words::expectCount(args.size(), 0, usage);
  return A{};
}

// Serves the actions whose single field is an int, which the braces fill. Parsing knows nothing of
// the offers on show, so whether a position exists is not decided here.
template <class A>
Action indexed(Words args, std::string_view usage) {
  words::expectCount(args.size(), 1, usage);
  return A{words::integer(args[0])};
}

Action setInitialSkills(Words args, std::string_view) {
  return SetInitialSkills{parseSkills(args)};
}

Action equipSkills(Words args, std::string_view) {
  return EquipSkills{parseSkills(args)};
}

Action showEffectDescription(Words args, std::string_view usage) {
  words::expectCount(args.size(), 1, usage);
  return ShowEffectDescription{words::enumValue<EventEffectType>(args[0], "effect")};
}

Action useItem(Words args, std::string_view usage) {
  words::expectCount(args.size(), 1, usage);
  return UseItem{words::enumValue<ItemType>(args[0], "item")};
}

// Pairs a command's help with its parser. Every parser shares this one signature, so template
// instances such as plain<Roll> and the named functions fit the same table.
struct Entry {
  ActionSyntax syntax;
  Action (*parse)(Words, std::string_view usage);
};

// One entry per Action alternative, at the alternative's index.
const std::array<Entry, std::variant_size_v<Action>> kEntries{{
    {{"setInitialSkills", "setInitialSkills SKILL...",
      "equip and own these skills (none: does nothing)"},
     setInitialSkills},
    {{"roll", "roll", "ROLL"}, plain<Roll>},
    {{"stop", "stop", "STOP"}, plain<Stop>},
    {{"acceptDeath", "acceptDeath", "give up a pending death"}, plain<AcceptDeath>},
    {{"leaveShop", "leaveShop", "leave the shop into the floor's battle"}, plain<LeaveShop>},
    {{"buy", "buy I", "buy the shop offer at position I"}, indexed<Buy>},
    {{"rerollShop", "rerollShop", "replace the shop's offers"}, plain<RerollShop>},
    {{"nextFromReward", "nextFromReward", "go on to the next floor without a reward"},
     plain<NextFromReward>},
    {{"selectReward", "selectReward I", "take the reward choice at position I"},
     indexed<SelectReward>},
    {{"pickEvent", "pickEvent I", "take the event choice I (0, 1, 2 for A, B, C)"},
     indexed<PickEvent>},
    {{"bossShop", "bossShop", "boss preparation: open the shop"}, plain<BossShop>},
    {{"bossHeal", "bossHeal", "boss preparation: heal and start the boss battle"}, plain<BossHeal>},
    {{"showEffectDescription", "showEffectDescription EFFECT",
      "log the description of a timed effect"},
     showEffectDescription},
    {{"activateLittleExtra", "activateLittleExtra", "activate the skill littleExtra"},
     plain<ActivateLittleExtra>},
    {{"useItem", "useItem ITEM", "use one item of that type"}, useItem},
    {{"equipSkills", "equipSkills SKILL...",
      "between battles: equip these owned skills, at most two (none: unequip all)"},
     equipSkills},
}};

// Compares the whole word exactly, so "Roll" does not find "roll". The pointer leads into the
// constant table and stays valid; an unknown word gives null.
const Entry* findEntry(std::string_view name) {
  for (const Entry& entry : kEntries) {
    if (entry.syntax.name == name) {
      return &entry;
    }
  }
  return nullptr;
}

// The argument words of the text form.
struct ArgumentText {
  static std::string skillWords(const SkillList& skills) {
    std::string text;
    for (const SkillType skill : skills) {
      text += fmt::format(" {}", saikoro::toString(skill));
    }
    return text;
  }
  std::string operator()(const SetInitialSkills& a) const { return skillWords(a.skills); }
  std::string operator()(const EquipSkills& a) const { return skillWords(a.skills); }
  std::string operator()(const Buy& a) const { return fmt::format(" {}", a.position); }
  std::string operator()(const SelectReward& a) const { return fmt::format(" {}", a.index); }
  std::string operator()(const PickEvent& a) const { return fmt::format(" {}", a.index); }
  std::string operator()(const ShowEffectDescription& a) const {
    return fmt::format(" {}", saikoro::toString(a.effect));
  }
  std::string operator()(const UseItem& a) const {
    return fmt::format(" {}", saikoro::toString(a.item));
  }
  template <class A>
  std::string operator()(const A&) const {
    return {};
  }
};

}  // namespace

std::string_view actionName(const Action& action) {
  // Relies on the table following the order of the variant. The array's size comes from the
  // variant, but neither a wrong order nor a left-out entry is a compile error.
  return kEntries[action.index()].syntax.name;
}

std::string toString(const Action& action) {
  // For Buy{2} this joins "buy" and " 2" into "buy 2", which parseAction reads back.
  return std::string(actionName(action)) + std::visit(ArgumentText{}, action);
}

Action parseAction(std::string_view name, std::span<const std::string_view> arguments) {
  const Entry* entry = findEntry(name);
  if (entry == nullptr) {
    throw std::invalid_argument(fmt::format("unknown action \"{}\"", shownText(name)));
  }
  return entry->parse(arguments, entry->syntax.usage);
}

Action parseAction(std::string_view line) {
  const std::vector<std::string_view> all = words::split(line);
  if (all.empty()) {
    throw std::invalid_argument("no action given");
  }
  // A lone command word leaves an empty span of arguments, which suits "roll" and fails the count
  // check for "buy". The result holds numbers and enumeration values, so it does not depend on
  // `line` afterwards.
  return parseAction(all.front(), std::span(all).subspan(1));
}

bool isActionName(std::string_view name) {
  // Looks at the word alone: "buy" is a name even though parsing it without a position throws.
  return findEntry(name) != nullptr;
}

SkillList parseSkills(std::span<const std::string_view> names) {
  if (names.size() > SkillList::kCapacity) {
    throw std::invalid_argument(
        fmt::format("{} skills named, at most {}", names.size(), SkillList::kCapacity));
  }
  SkillList skills;
  for (const std::string_view name : names) {
    skills = skills.pushed(words::enumValue<SkillType>(name, "skill"));
  }
  return skills;
}

std::span<const ActionSyntax> actionSyntax() {
  // The table interleaves help with parsers, so a span needs the help copied into an array of its
  // own. Being static, it is built once, on the first call, and outlives the returned span.
  static const std::array<ActionSyntax, kEntries.size()> syntax = [] {
    std::array<ActionSyntax, kEntries.size()> all{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
      all[i] = kEntries[i].syntax;
    }
    return all;
  }();
  return syntax;
}

}  // namespace saikoro
