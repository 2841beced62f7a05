#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

#include "core/text_language.hpp"

namespace saikoro {

// A language that marks every text with its context ("<item:回復パック>"),
// and may say one text with placeholders of its own.
class MarkingLanguage final : public TextLanguage {
 public:
  std::map<std::string, std::string> formats;

  std::string_view text(std::string_view context, std::string_view source) const override {
    if (const auto own = formats.find(std::string(source)); own != formats.end()) {
      return own->second;
    }
    auto [kept, added] =
        m_texts.emplace(std::string(source), fmt::format("<{}:{}>", context, source));
    return kept->second;
  }

 private:
  mutable std::map<std::string, std::string> m_texts;
};

}  // namespace saikoro
