#pragma once

#include <QString>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/text_language.hpp"

namespace saikoro {

// The language the catalogue installed in the application speaks, for the
// texts of the rules: each text is looked up by its context and Japanese
// source with QCoreApplication::translate, as tr() looks up the screens'
// texts. A log or a label may keep the text it was given while the player
// switches languages, so every translation met is kept as UTF-8 as long as
// this object: the game has a few hundred texts per language.
class QtTextLanguage final : public TextLanguage {
 public:
  std::string_view text(std::string_view context, std::string_view source) const override;

 private:
  mutable std::mutex m_mutex;
  mutable std::unordered_set<std::string> m_kept;
};

// A text of the rules (the name of an item, a skill's description …) in
// `language`, its context naming its kind as the rules mark it.
QString ruleText(const TextLanguage& language, std::string_view context, std::string_view source);

}  // namespace saikoro
