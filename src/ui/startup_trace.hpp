#pragma once

#include <chrono>
#include <optional>

namespace saikoro {

// The game's start-up, counted from the process's exec, for the
// "saikoro.startup" logging category:
//   QT_LOGGING_RULES=saikoro.startup.info=true saikoro
// Create it first thing in main(); call firstFrameDrawn() once the window
// shows its first frame, and audioReady() once the audio is set up after it.
class StartupTrace {
 public:
  StartupTrace();

  // Logs exec→main, main→first frame and their sum, and the CPU time used
  // since exec, in milliseconds.
  void firstFrameDrawn() const;
  // Logs the milliseconds from main.
  void audioReady() const;

 private:
  std::chrono::milliseconds sinceMain() const;

  // Time since the process started, as the kernel counts it (in its clock
  // ticks, usually 10 ms); absent where /proc cannot tell.
  std::optional<std::chrono::milliseconds> m_execToMain;
  std::chrono::steady_clock::time_point m_mainStarted;
};

}  // namespace saikoro
