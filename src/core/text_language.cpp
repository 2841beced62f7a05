#include "text_language.hpp"

namespace saikoro {

namespace {

class SourceLanguage final : public TextLanguage {
 public:
  std::string_view text(std::string_view, std::string_view source) const override { return source; }
};

}  // namespace

const TextLanguage& sourceLanguage() {
  static const SourceLanguage language;
  return language;
}

}  // namespace saikoro
