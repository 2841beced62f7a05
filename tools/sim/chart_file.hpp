#pragma once

#include <string>
#include <string_view>

namespace saikoro::sim {

// The file a chart goes to, opened before the simulation plays, so that a
// path that cannot be written is reported at once rather than after every
// run. The name is used byte for byte, as the shell gave it (it need not
// be UTF-8). An existing file keeps its content until the chart is
// written; a file made here and never written is removed again.
class ChartFile {
 public:
  // Opens `path`, making the file when there is none; throws
  // std::system_error with the reason when it cannot.
  explicit ChartFile(std::string path);
  ~ChartFile();
  ChartFile(const ChartFile&) = delete;
  ChartFile& operator=(const ChartFile&) = delete;

  // Replaces the file's content with `bytes`; throws std::system_error.
  void write(std::string_view bytes);

 private:
  std::string m_path;
  int m_fd = -1;
  bool m_created = false;
  bool m_written = false;
};

}  // namespace saikoro::sim
