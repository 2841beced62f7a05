#pragma once

#include "core/text_language.hpp"

namespace saikoro {

// The language the catalogue in use (useLanguage) speaks, for the texts of
// the rules: each text is looked up by its context and Japanese source with
// QCoreApplication::translate, as tr() looks up the screens' texts.
const TextLanguage& shownLanguage();

}  // namespace saikoro
