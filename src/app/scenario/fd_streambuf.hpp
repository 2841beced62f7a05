#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>

namespace saikoro {

// A read-only stream buffer over a file descriptor. A failed read throws
// std::system_error with the system's reason, where the standard streams
// would simply end: a directory or an unreadable device must not read as an
// empty script, nor a read error part-way as a shorter one.
class FdStreambuf : public std::streambuf {
 public:
  // Reads `fd`, which the caller keeps and closes.
  explicit FdStreambuf(int fd);
  // Opens `path` for reading, and closes it again when destroyed; throws
  // std::system_error when it cannot be opened.
  explicit FdStreambuf(const std::string& path);
  ~FdStreambuf() override;
  FdStreambuf(const FdStreambuf&) = delete;
  FdStreambuf& operator=(const FdStreambuf&) = delete;

 protected:
  int_type underflow() override;

 private:
  int m_fd;
  bool m_owned;
  std::array<char, 65536> m_buffer{};
};

// At most `limit` bytes of `in`, read until it ends; the system's reason of
// a failed read is thrown on as FdStreambuf throws it.
std::string readAtMost(std::streambuf& in, std::size_t limit);

}  // namespace saikoro
