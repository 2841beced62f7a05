#include "ui/saves/background_writer.hpp"

#include <QFile>
#include <utility>

namespace saikoro {

BackgroundWriter::BackgroundWriter(QString path, Failure onFailure)
    : m_path(std::move(path)), m_onFailure(std::move(onFailure)), m_thread([this] { work(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void BackgroundWriter::submit(std::optional<QByteArray> contents) {
  {
    const std::lock_guard lock(m_mutex);
    m_pending = std::move(contents);
  }
  m_changed.notify_all();
}

void BackgroundWriter::flush() {
  std::unique_lock lock(m_mutex);
  // The slot is emptied before the write starts, so m_busy has to cover contents still on their
  // way to disk.
  m_changed.wait(lock, [this] { return !m_pending && !m_busy; });
}

// Stops only once nothing is pending, so the last submission always lands.
void BackgroundWriter::work() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_changed.wait(lock, [this] { return m_pending || m_stopping; });
    if (!m_pending) {
      return;
    }
    // The outer optional says that something was submitted; an empty inner one asks for removal.
    const std::optional<QByteArray> contents = std::move(*m_pending);
    m_pending.reset();
    m_busy = true;
    lock.unlock();
    carryOut(contents);
    lock.lock();
    m_busy = false;
    m_changed.notify_all();
  }
}

void BackgroundWriter::carryOut(const std::optional<QByteArray>& contents) {
  if (contents) {
    if (const auto problem = replaceFile(m_path, *contents)) {
      m_onFailure(*problem);
    }
    return;
  }
  QFile file(m_path);
  if (file.exists() && !file.remove()) {
    m_onFailure(FileProblem{FileProblem::Kind::unwritable, file.errorString()});
  }
}

}  // namespace saikoro
