#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace saikoro {

// Reads a packaged file from the repository's assets/ folder, as the game
// reads it from its resources; absent when there is no such file.
inline std::optional<std::string> readAssetFile(std::string_view path) {
  std::ifstream in(std::filesystem::path(SAIKORO_ASSETS_DIR) / path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace saikoro
