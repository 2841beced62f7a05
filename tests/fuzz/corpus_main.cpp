// saikoro_fuzz_corpus PATH…: runs every given file, and every file of the
// given directories, through the fuzzer's check, so the seed corpus and every input the fuzzer once
// broke on stay checked by the ordinary build's tests.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script_check.hpp"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (!std::filesystem::is_directory(argv[i])) {
      files.emplace_back(argv[i]);
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
  }
  std::sort(files.begin(), files.end());
  int checked = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fmt::print(stderr, "cannot read {}\n", file.string());
      return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fmt::print("{}\n", file.string());
    if (!saikoro::fuzz::checkScriptInput(bytes)) {
      fmt::print(stderr, "{} is too long (more than {} commands): the fuzzer leaves it alone\n",
                 file.string(), saikoro::fuzz::kMaxCommands);
      return 1;
    }
    ++checked;
  }
  fmt::print("{} inputs checked\n", checked);
  return checked > 0 ? 0 : 1;
}
