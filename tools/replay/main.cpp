// saikoro-replay: runs a scenario script; see --help.
#include <unistd.h>

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/fd_streambuf.hpp"
#include "app/scenario/replay_tool.hpp"
#include "language/language_switch.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The catalogue of a language other than Japanese is installed into the
  // application.
  const QCoreApplication application(argc, argv);
  // Standard input through a buffer that reports a failed read ("- < DIR").
  saikoro::FdStreambuf stdinBuffer(STDIN_FILENO);
  std::istream in(&stdinBuffer);
  saikoro::LanguageSwitch language;
  return saikoro::runReplayTool(args, in, std::cout, std::cerr, [&language](std::string_view code) {
    return language.useNamed(code);
  });
}
