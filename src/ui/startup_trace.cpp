/*
 * Measures how long start-up takes and logs it. Construction takes two readings together: the age
 * of the process by the kernel's boot clock, which may be missing, and a mark on the steady clock.
 * Later calls measure from that mark and, for the first frame, add the age when it is known. The
 * object must therefore exist before the work it times, since anything done earlier counts as time
 * before main.
 */
#include "ui/startup_trace.hpp"

#include <unistd.h>

#include <QLoggingCategory>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace saikoro {
namespace {

Q_LOGGING_CATEGORY(startupLog, "saikoro.startup", QtWarningMsg)

// The process's start in clock ticks since boot: field 22 of
// /proc/self/stat, counted after the command name, which may hold spaces
// and parentheses of its own.
std::optional<long long> processStartTicks() {
  std::ifstream in("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // An unreadable file leaves the string empty, so it also ends in the no-parenthesis case below.
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  // The text after the name starts at field 3, so the loop skips the nineteen fields 3 to 21. If
  // the text runs out, the stream stays failed and the read after the loop reports it.
  for (int number = 3; number < 22; ++number) {
    fields >> field;
  }
  long long ticks = 0;
  if (!(fields >> ticks)) {
    return std::nullopt;
  }
  return ticks;
}

std::optional<std::chrono::milliseconds> sinceProcessStart() {
  const std::optional<long long> startTicks = processStartTicks();
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  // The boot clock goes on counting while the machine is suspended, as the start ticks do; a clock
  // that pauses then would give too small an age.
  if (!startTicks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    return std::nullopt;
  }
  const auto sinceBoot = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  // Multiplying before dividing keeps the fraction of a second: at 100 ticks a second, 12345 ticks
  // give 123450 ms, not 123000.
  const auto started = std::chrono::milliseconds(*startTicks * 1000 / ticksPerSecond);
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot) - started;
}

// The CPU time the process has used since exec, all its threads together:
// on a busy machine a steadier figure than the time on the clock.
long long cpuMilliseconds() {
  return static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

}  // namespace

StartupTrace::StartupTrace()
    : m_execToMain(sinceProcessStart()), m_mainStarted(std::chrono::steady_clock::now()) {}

std::chrono::milliseconds StartupTrace::sinceMain() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               m_mainStarted);
}

void StartupTrace::firstFrameDrawn() const {
  const std::chrono::milliseconds mainToFrame = sinceMain();
  if (m_execToMain) {
    qCInfo(startupLog,
           "exec→main %lld ms, main→first frame %lld ms: first frame drawn %lld ms after exec, "
           "with %lld ms of CPU",
           static_cast<long long>(m_execToMain->count()),
           static_cast<long long>(mainToFrame.count()),
           static_cast<long long>((*m_execToMain + mainToFrame).count()), cpuMilliseconds());
  } else {
    qCInfo(startupLog,
           "first frame drawn %lld ms after main (the process's start is unknown), with %lld ms "
           "of CPU",
           static_cast<long long>(mainToFrame.count()), cpuMilliseconds());
  }
}

void StartupTrace::audioReady() const {
  qCInfo(startupLog, "audio ready %lld ms after main", static_cast<long long>(sinceMain().count()));
}

}  // namespace saikoro
