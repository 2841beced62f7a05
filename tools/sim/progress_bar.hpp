#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace saikoro::sim {

// A one-line progress bar on a terminal: runs done, runs per second and the
// time left, redrawn a few times a second from its own thread while the
// simulation counts finished runs into `done`. It draws nothing unless
// `enabled` (stderr is a terminal), and wipes its line when it stops.
class ProgressBar {
 public:
  ProgressBar(std::FILE* out, bool enabled, std::int64_t total,
              const std::atomic<std::int64_t>& done);
  ~ProgressBar();

  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

 private:
  void draw() const;

  std::FILE* m_out;
  std::int64_t m_total;
  const std::atomic<std::int64_t>& m_done;
  std::chrono::steady_clock::time_point m_start;
  std::atomic<bool> m_running{true};
  std::thread m_thread;
};

}  // namespace saikoro::sim
