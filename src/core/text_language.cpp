#include "text_language.hpp"

namespace saikoro {

namespace {

class SourceLanguage final : public TextLanguage {
 public:
  std::string_view text(std::string_view, std::string_view source) const override { return source; }
};

// Made before the game starts: asked for on every action, it is never
// made on the way.
constinit const SourceLanguage kSourceLanguage;

}  // namespace

const TextLanguage& sourceLanguage() {
  return kSourceLanguage;
}

}  // namespace saikoro
