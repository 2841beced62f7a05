/*
 * Feeds an MP3 file's bytes from memory to libmpg123 through read and seek callbacks and hands out
 * 16-bit stereo samples. The constructor sets the output format and the callbacks before it opens
 * the handle, and a failing step there throws. decodeMp3 drains one stream into a single buffer,
 * for sounds wanted whole.
 */
#include "app/audio/mp3_stream.hpp"

#include <fmt/format.h>
#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/audio/player_service.hpp"

namespace saikoro {

struct Mp3Stream::Input {
  std::string bytes;
  std::size_t position = 0;

  static mpg123_ssize_t read(void* self, void* buffer, std::size_t size) {
    Input& input = *static_cast<Input*>(self);
    // At the end of the bytes this is 0, which libmpg123 takes as end of file.
    const std::size_t count = std::min(size, input.bytes.size() - input.position);
    std::copy_n(input.bytes.data() + input.position, count, static_cast<char*>(buffer));
    input.position += count;
    return static_cast<mpg123_ssize_t>(count);
  }

  static off_t seek(void* self, off_t offset, int whence) {
    Input& input = *static_cast<Input*>(self);
    const off_t base = whence == SEEK_CUR   ? static_cast<off_t>(input.position)
                       : whence == SEEK_END ? static_cast<off_t>(input.bytes.size())
                                            : 0;
    const off_t target = base + offset;
    // The end itself is a valid position, but nothing beyond it, or the subtraction in read would
    // wrap around. With 1000 bytes, -128 from SEEK_END gives 872.
    if (target < 0 || target > static_cast<off_t>(input.bytes.size())) {
      return -1;
    }
    input.position = static_cast<std::size_t>(target);
    return target;
  }
};

namespace {

void check(mpg123_handle* handle, int status) {
  if (status == MPG123_OK) {
    return;
  }
  // MPG123_ERR only says that something failed; the handle keeps the actual reason.
  const int reason = status == MPG123_ERR && handle ? mpg123_errcode(handle) : status;
  throw PlayerError(fmt::format("not MPEG audio: {}", mpg123_plain_strerror(reason)));
}

}  // namespace

void Mp3Stream::HandleDelete::operator()(mpg123_handle* handle) const {
  mpg123_delete(handle);
}

Mp3Stream::Mp3Stream(std::string bytes) : m_input(std::make_unique<Input>()) {
  m_input->bytes = std::move(bytes);
  int status = MPG123_OK;
  m_handle.reset(mpg123_new(nullptr, &status));
  check(nullptr, status);
  mpg123_handle* handle = m_handle.get();
  // Quiet: a damaged frame is the game's to report, in its own words.
  check(handle, mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0));
  // Clears the accepted formats, so the one added next is the only output and libmpg123 converts
  // to it.
  check(handle, mpg123_format_none(handle));
  check(handle, mpg123_format(handle, kOutputRate, MPG123_STEREO, MPG123_ENC_SIGNED_16));
  check(handle, mpg123_replace_reader_handle(handle, &Input::read, &Input::seek, nullptr));
  // The handle keeps this pointer, so Input lives on the heap and is declared before m_handle,
  // which is therefore deleted first.
  check(handle, mpg123_open_handle(handle, m_input.get()));
  // Reads up to the first frame, so bytes without one are refused here.
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  check(handle, mpg123_getformat(handle, &rate, &channels, &encoding));
}

Mp3Stream::~Mp3Stream() = default;

std::size_t Mp3Stream::read(std::span<std::int16_t> out) {
  std::size_t filled = 0;
  while (filled < out.size()) {
    std::size_t bytes = 0;
    const int status = mpg123_read(m_handle.get(), out.data() + filled,
                                   (out.size() - filled) * sizeof(std::int16_t), &bytes);
    // libmpg123 counts bytes, the span counts samples: 4096 bytes add 2048.
    filled += bytes / sizeof(std::int16_t);
    // The format message comes once, with nothing decoded; anything else
    // that decodes nothing is the end.
    if (status != MPG123_NEW_FORMAT && (status != MPG123_OK || bytes == 0)) {
      break;
    }
  }
  return filled;
}

void Mp3Stream::rewind() {
  mpg123_seek(m_handle.get(), 0, SEEK_SET);
}

Samples decodeMp3(std::string bytes) {
  Mp3Stream stream(std::move(bytes));
  Samples samples;
  constexpr std::size_t kBlock = 16384;
  std::size_t got = kBlock;
  // A block that comes back short is the last. 40000 samples arrive as 16384, 16384 and 7232; an
  // exact multiple costs one more, empty read.
  while (got == kBlock) {
    const std::size_t end = samples.size();
    samples.resize(end + kBlock);
    got = stream.read(std::span(samples).subspan(end));
    samples.resize(end + got);
  }
  if (samples.empty()) {
    throw PlayerError("no sound in the file");
  }
  return samples;
}

}  // namespace saikoro
