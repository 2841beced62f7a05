#pragma once

#include <memory>
#include <string>

#include "app/audio/sound_source.hpp"

struct mpg123_handle_struct;

namespace saikoro {

// An MP3 file held in memory, decoded with libmpg123 as it is read, in the
// output format whatever the file's own rate and channels.
class Mp3Stream final : public SoundSource {
 public:
  // Throws PlayerError when the bytes hold no MPEG audio.
  explicit Mp3Stream(std::string bytes);
  ~Mp3Stream() override;
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;

  // A damaged frame ends the sound there.
  std::size_t read(std::span<std::int16_t> out) override;
  void rewind() override;

 private:
  // The file and how far libmpg123 has read it.
  struct Input;
  struct HandleDelete {
    void operator()(mpg123_handle_struct* handle) const;
  };

  std::unique_ptr<Input> m_input;
  std::unique_ptr<mpg123_handle_struct, HandleDelete> m_handle;
};

// The whole sound of an MP3 file in the output format. Throws PlayerError
// when the bytes hold no MPEG audio or no sound at all.
Samples decodeMp3(std::string bytes);

}  // namespace saikoro
