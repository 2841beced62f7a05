#include "ui/saves/data_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace saikoro {

namespace {

QString systemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

FileProblem notRegular() {
  return {FileProblem::Kind::notRegular, QStringLiteral("not a regular file")};
}

}  // namespace

QString dataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString reasonText(FileProblem::Kind kind) {
  switch (kind) {
    case FileProblem::Kind::folder:
      return QCoreApplication::translate("FileProblem", "フォルダを作れません");
    case FileProblem::Kind::notRegular:
      return QCoreApplication::translate("FileProblem", "普通のファイルではありません");
    case FileProblem::Kind::tooLarge:
      return QCoreApplication::translate("FileProblem", "大きすぎます");
    case FileProblem::Kind::unreadable:
      return QCoreApplication::translate("FileProblem", "読み込めません");
    case FileProblem::Kind::unwritable:
      break;
  }
  return QCoreApplication::translate("FileProblem",
                                     "書き込めません。ディスクの空きを確かめてください");
}

std::optional<FileProblem> replaceFile(const QString& path, const QByteArray& contents) {
  if (isNonRegularFile(path)) {
    return notRegular();
  }
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return FileProblem{FileProblem::Kind::folder, QStringLiteral("cannot make %1").arg(folder)};
  }
  QSaveFile file(path);
  // Unbuffered: a buffered write only fills Qt's buffer, and the flush that
  // fails later (a full disk) is not always reported by commit().
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return FileProblem{FileProblem::Kind::unwritable, file.errorString()};
  }
  if (file.write(contents) != contents.size() || !file.flush() ||
      file.error() != QFileDevice::NoError) {
    // Qt's own text for a failed write is often "Unknown error".
    const QString detail = systemError();
    file.cancelWriting();
    return FileProblem{FileProblem::Kind::unwritable, detail};
  }
  if (!file.commit()) {
    return FileProblem{FileProblem::Kind::unwritable, file.errorString()};
  }
  return std::nullopt;
}

FileContents readDataFile(const QString& path, qint64 maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    // Nothing there, or no folder to hold it: no file at all.
    if (errno != ENOENT && errno != ENOTDIR) {
      return FileProblem{FileProblem::Kind::unreadable, systemError()};
    }
    struct stat link {};
    // A link that leads nowhere is something in the file's place.
    if (::lstat(name.constData(), &link) == 0) {
      return notRegular();
    }
    return std::monostate{};
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    return FileProblem{FileProblem::Kind::unreadable, systemError()};
  }
  if (!S_ISREG(status.st_mode)) {
    return notRegular();
  }
  QByteArray bytes;
  char chunk[16 * 1024];
  while (bytes.size() <= maxBytes) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return FileProblem{FileProblem::Kind::unreadable, systemError()};
    }
    if (got == 0) {
      return bytes;
    }
    bytes.append(chunk, got);
  }
  return FileProblem{FileProblem::Kind::tooLarge,
                     QStringLiteral("larger than %1 bytes").arg(maxBytes)};
}

bool isNonRegularFile(const QString& path) {
  const QFileInfo info(path);
  return (info.exists() || info.isSymLink()) && !info.isFile();
}

std::optional<QString> moveAside(const QString& path, const QString& reason) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = QStringLiteral("%1.%2-%3").arg(path, reason, stamp);
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
    aside = QStringLiteral("%1.%2-%3-%4").arg(path, reason, stamp).arg(n);
  }
  // The system's rename alone: QFile::rename would copy what it cannot
  // rename, and copying a pipe waits for ever.
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
    return std::nullopt;
  }
  return aside;
}

}  // namespace saikoro
