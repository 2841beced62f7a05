#include "chart_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace saikoro::sim {
namespace {

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error("cannot draw the chart: " + std::string(what) + ": " +
                           std::strerror(errno));
}

// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  void close() {
    if (m_fd >= 0) {
      ::close(m_fd);
      m_fd = -1;
    }
  }

 private:
  int m_fd;
};

// The chart program's own path: beside this executable, never looked up on
// the PATH.
std::string chartProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    errno = error.value();
    fail("cannot find this program's folder");
  }
  return (self.parent_path() / "saikoro-sim-chart").string();
}

// The report in an unnamed file in memory, read from its start: the child
// reads it at its own pace, with no pipe to fill or to break.
int reportInMemory(const std::string& report) {
  const int fd = ::memfd_create("saikoro-sim-report", MFD_CLOEXEC);
  if (fd < 0) {
    fail("cannot hold the report");
  }
  std::string_view rest = report;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) {
      ::close(fd);
      fail("cannot hold the report");
    }
    rest.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string readAll(int fd) {
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) {
      return bytes;
    }
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      fail("cannot read the chart program's picture");
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string chartFromProgram(const Outcome& outcome) {
  const std::string program = chartProgramPath();
  const Descriptor report(reportInMemory(partialReport(outcome)));
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    fail("cannot make a pipe");
  }
  const Descriptor readEnd(out[0]);
  Descriptor writeEnd(out[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, report.get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    errno = spawned;
    fail(program);
  }
  writeEnd.close();
  std::string png;
  try {
    png = readAll(readEnd.get());
  } catch (...) {
    ::waitpid(child, nullptr, 0);
    throw;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      fail("cannot wait for the chart program");
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("cannot draw the chart: " + program + " failed");
  }
  return png;
}

}  // namespace saikoro::sim
