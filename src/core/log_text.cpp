#include "log_text.hpp"

#include <fmt/args.h>
#include <fmt/format.h>

#include <utility>

#include "event_texts.hpp"
#include "game_data.hpp"

namespace saikoro {
namespace {

template <class E>
E enumValue(std::int32_t value) {
  return static_cast<E>(value);
}

// The event choice that `number` (eventChoiceNumber) names.
const EventChoice& choiceOf(std::int32_t number) {
  const auto choices = static_cast<std::int32_t>(kEventChoiceCount);
  return events[static_cast<std::size_t>(number / choices)]
      .choices[static_cast<std::size_t>(number % choices)];
}

// The text an argument stands for: a table entry's name (or description) in
// `language`.
std::string_view entryText(LogArgument kind, std::int32_t value, const TextLanguage& language) {
  switch (kind) {
    case LogArgument::none:
    case LogArgument::number:
    case LogArgument::choiceBenefit:
    case LogArgument::choiceCost:
      break;
    case LogArgument::item:
      return language.text("item", itemName(enumValue<ItemType>(value)));
    case LogArgument::skill:
      return language.text("skill", skillOf(enumValue<SkillType>(value)).name);
    case LogArgument::effect:
      return language.text("effect", effectName(enumValue<EventEffectType>(value)));
    case LogArgument::description: {
      const auto description = effectDescription(enumValue<EventEffectType>(value));
      return description ? language.text("effect", *description)
                         : language.text("log", SAIKORO_TEXT("log", "説明なし"));
    }
    case LogArgument::enemy:
      return language.text("enemy", enemyTemplate(value).name);
    case LogArgument::ability:
      return language.text("boss", enemyTemplate(value).ability.value_or(""));
    case LogArgument::preset:
      if (value < 0 || static_cast<std::size_t>(value) >= dicePresets.size()) {
        break;
      }
      return language.text("preset", dicePresets[static_cast<std::size_t>(value)].name);
    case LogArgument::event:
      return language.text("event", events[static_cast<std::size_t>(value)].title);
    case LogArgument::choiceKey:
      return choiceOf(value).key;
    case LogArgument::choiceLabel:
      return language.text("event", choiceOf(value).label);
  }
  return {};
}

// A choice's benefit or cost with its amounts written in, as the event
// screen shows it.
std::string choiceText(LogArgument kind, std::int32_t value, const TextLanguage& language) {
  EventChoiceTexts texts = eventChoiceTexts(choiceOf(value), language);
  return kind == LogArgument::choiceBenefit ? std::move(texts.benefit) : std::move(texts.cost);
}

std::string formatted(std::string_view format, const LogEntry& entry,
                      const TextLanguage& language) {
  const LogMessageRow& row = logMessageRow(entry.message);
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (std::size_t i = 0; i < argumentCount(entry.message); ++i) {
    const std::int32_t value = entry.arguments[i];
    if (row.arguments[i] == LogArgument::number) {
      arguments.push_back(value);
    } else if (row.arguments[i] == LogArgument::choiceBenefit ||
               row.arguments[i] == LogArgument::choiceCost) {
      arguments.push_back(choiceText(row.arguments[i], value, language));
    } else {
      arguments.push_back(entryText(row.arguments[i], value, language));
    }
  }
  return fmt::vformat(format, arguments);
}

}  // namespace

std::string logLine(const LogEntry& entry, const TextLanguage& language) {
  const std::string_view source = logMessageRow(entry.message).format;
  try {
    return formatted(language.text("log", source), entry, language);
  } catch (const fmt::format_error&) {
    // A translation whose placeholders do not fit its message: the line as
    // the game's own language says it, rather than none.
    return formatted(source, entry, sourceLanguage());
  }
}

std::vector<std::string> logLines(const RunLog& log, const TextLanguage& language) {
  std::vector<std::string> lines;
  lines.reserve(log.size());
  for (const LogEntry& entry : log) {
    lines.push_back(logLine(entry, language));
  }
  return lines;
}

}  // namespace saikoro
