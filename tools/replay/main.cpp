// saikoro-replay: runs a scenario script; see --help.
#include <iostream>
#include <string>
#include <vector>

#include "app/scenario/replay_tool.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return saikoro::runReplayTool(args, std::cin, std::cout, std::cerr);
}
