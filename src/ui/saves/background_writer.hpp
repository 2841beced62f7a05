#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "ui/saves/data_files.hpp"

namespace saikoro {

// Keeps one file up to date from a thread of its own, so the game never
// waits for the disk. Each submission is the file's next contents (or its
// removal); when several arrive while one is being written, only the latest
// is written. Every write replaces the file atomically (replaceFile).
class BackgroundWriter {
 public:
  // Told on the writer's thread when a write or removal fails, with why.
  using Failure = std::function<void(const FileProblem& problem)>;

  BackgroundWriter(QString path, Failure onFailure);
  // Finishes what was submitted, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // `contents`: the file's next text; absent: the file is removed.
  void submit(std::optional<QByteArray> contents);
  // Waits until everything submitted so far is on disk.
  void flush();

  const QString& path() const { return m_path; }

 private:
  void work();
  void carryOut(const std::optional<QByteArray>& contents);

  const QString m_path;
  const Failure m_onFailure;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::optional<std::optional<QByteArray>> m_pending;
  bool m_busy = false;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace saikoro
