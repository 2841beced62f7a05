#include "event_texts.hpp"

#include <fmt/format.h>

#include <string_view>

namespace saikoro {
namespace {

std::string written(std::string_view text, const EventEffects& effects,
                    const TextLanguage& language) {
  const std::string_view item =
      effects.item ? language.text("item", itemName(*effects.item)) : std::string_view();
  return saidIn(language, "event", text, fmt::arg("gold", effects.gold), fmt::arg("item", item),
                fmt::arg("heal", effects.heal), fmt::arg("hpCost", effects.hpCost),
                fmt::arg("maxHpCost", effects.maxHpCost));
}

}  // namespace

EventChoiceTexts eventChoiceTexts(const EventChoice& choice, const TextLanguage& language) {
  return EventChoiceTexts{.benefit = written(choice.benefit, choice.effects, language),
                          .cost = written(choice.cost, choice.effects, language)};
}

}  // namespace saikoro
