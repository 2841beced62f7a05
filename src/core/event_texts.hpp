#pragma once

#include <string>

#include "game_data.hpp"
#include "text_language.hpp"

// The texts an event choice is shown with, made from its row: the amounts
// its texts name are those its effects carry.
namespace saikoro {

struct EventChoiceTexts {
  std::string benefit;
  std::string cost;  // "-" when the choice costs nothing
};

// The benefit and cost of `choice` in `language`, each with the amounts of
// its effects written in.
EventChoiceTexts eventChoiceTexts(const EventChoice& choice,
                                  const TextLanguage& language = sourceLanguage());

}  // namespace saikoro
