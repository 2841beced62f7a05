// The libFuzzer entry: every input is a scenario script.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // -1 keeps an input that was left alone out of the corpus.
  return saikoro::fuzz::checkScriptInput(bytes) ? 0 : -1;
}
