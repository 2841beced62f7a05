/*
 * Draws the progress line from a background thread that lives as long as the object. The
 * constructor starts the thread only when enabled, and the destructor tells by that thread whether
 * there is anything to stop and wipe. The run counter is held by reference and only read here, so
 * it must outlive the bar.
 */
#include "progress_bar.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace saikoro::sim {
namespace {

constexpr int kWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

// Rounds to whole seconds before splitting, so 59.6 gives "1:00" and 125.4 gives "2:05".
std::string clock(double seconds) {
  const auto s = static_cast<long long>(seconds + 0.5);
  return fmt::format("{}:{:02}", s / 60, s % 60);
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* out, bool enabled, std::int64_t total,
                         const std::atomic<std::int64_t>& done)
    : m_out(out), m_total(total), m_done(done), m_start(std::chrono::steady_clock::now()) {
  if (!enabled) {
    return;
  }
  m_thread = std::thread([this] {
    while (m_running.load()) {
      draw();
      std::this_thread::sleep_for(kRedrawEvery);
    }
  });
}

// Joins before wiping, since a late draw() would bring the line back. The wait can last one redraw
// interval.
ProgressBar::~ProgressBar() {
  if (!m_thread.joinable()) {
    return;
  }
  m_running.store(false);
  m_thread.join();
  fmt::print(m_out, "\r\033[K");
  std::fflush(m_out);
}

void ProgressBar::draw() const {
  const std::int64_t done = std::min(m_done.load(std::memory_order_relaxed), m_total);
  const double share = m_total > 0 ? static_cast<double>(done) / static_cast<double>(m_total) : 1;
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
  const double perSecond = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
  const std::string left =
      perSecond > 0 ? clock(static_cast<double>(m_total - done) / perSecond) : "?";
  const int filled = static_cast<int>(share * kWidth);
  fmt::print(m_out, "\r\033[K[{}{}] {:3.0f}%  {}/{} runs  {:.0f} runs/s  {} left",
             std::string(static_cast<std::size_t>(filled), '#'),
             std::string(static_cast<std::size_t>(kWidth - filled), '.'), share * 100, done,
             m_total, perSecond, left);
  std::fflush(m_out);
}

}  // namespace saikoro::sim
