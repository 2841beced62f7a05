#include "app/scenario/fd_streambuf.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace saikoro {
namespace {

[[noreturn]] void throwErrno() {
  throw std::system_error(errno, std::generic_category());
}

int openForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throwErrno();
  }
  return fd;
}

}  // namespace

FdStreambuf::FdStreambuf(int fd) : m_fd(fd), m_owned(false) {}

// If opening throws, the destructor does not run, and there is no descriptor to close.
FdStreambuf::FdStreambuf(const std::string& path) : m_fd(openForReading(path)), m_owned(true) {}

FdStreambuf::~FdStreambuf() {
  if (m_owned) {
    ::close(m_fd);
  }
}

FdStreambuf::int_type FdStreambuf::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  ssize_t count = 0;
  do {
    // A signal can interrupt a read before it delivers data; that is retried, not reported.
    count = ::read(m_fd, m_buffer.data(), m_buffer.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    throwErrno();
  }
  // Zero bytes means the end of the input.
  if (count == 0) {
    return traits_type::eof();
  }
  setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
  return traits_type::to_int_type(*gptr());
}

std::string readAtMost(std::streambuf& in, std::size_t limit) {
  std::string text;
  std::array<char, 65536> chunk{};
  while (text.size() < limit) {
    const auto wanted = static_cast<std::streamsize>(std::min(chunk.size(), limit - text.size()));
    const std::streamsize got = in.sgetn(chunk.data(), wanted);
    if (got <= 0) {
      break;
    }
    text.append(chunk.data(), static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace saikoro
