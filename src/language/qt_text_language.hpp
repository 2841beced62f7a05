#pragma once

#include <QString>
#include <string_view>

#include "core/text_language.hpp"

namespace saikoro {

// The language the catalogue in use (useLanguage) speaks, for the texts of
// the rules: each text is looked up by its context and Japanese source with
// QCoreApplication::translate, as tr() looks up the screens' texts.
const TextLanguage& shownLanguage();

// A text of the rules (the name of an item, a skill's description …) in the
// language in use, its context naming its kind as the rules mark it.
QString ruleText(std::string_view context, std::string_view source);

}  // namespace saikoro
