/*
 * Keeps a chart's output file open from construction to destruction. write() empties it only once
 * the new bytes are at hand. The destructor deletes the file only if the constructor made it and
 * write() never got as far as emptying it.
 */
#include "chart_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace saikoro::sim {
namespace {

[[noreturn]] void fail(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), "cannot write the chart to " + path);
}

}  // namespace

ChartFile::ChartFile(std::string path) : m_path(std::move(path)) {
  constexpr mode_t kReadableByAll = 0666;  // less the user's umask
  // With O_EXCL, success means the file is new, which the destructor relies on through m_created.
  m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadableByAll);
  m_created = m_fd >= 0;
  if (!m_created && errno == EEXIST) {
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
  }
  if (m_fd < 0) {
    fail(m_path);
  }
}

ChartFile::~ChartFile() {
  ::close(m_fd);
  if (m_created && !m_written) {
    ::unlink(m_path.c_str());
  }
}

void ChartFile::write(std::string_view bytes) {
  if (::ftruncate(m_fd, 0) != 0) {
    fail(m_path);
  }
  m_written = true;
  // One ::write may take fewer bytes than asked, so the loop continues with the rest.
  while (!bytes.empty()) {
    const ssize_t count = ::write(m_fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      fail(m_path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace saikoro::sim
