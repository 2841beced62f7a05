/*
 * Writes and renames files, reporting through an optional whose meaning differs: a value is the
 * error from replaceFile, but the new path from moveAside.
 */
#include "ui/saves/data_files.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace saikoro {

QString dataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& contents) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return QStringLiteral("cannot make the folder %1").arg(folder);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString();
  }
  if (file.write(contents) != contents.size()) {
    // Copied first, because cancelWriting puts an error text of its own in place of the cause.
    const QString problem = file.errorString();
    file.cancelWriting();
    return problem;
  }
  if (!file.commit()) {
    return file.errorString();
  }
  return std::nullopt;
}

std::optional<QString> moveAside(const QString& path, const QString& reason) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = QStringLiteral("%1.%2-%3").arg(path, reason, stamp);
  // The stamp counts whole seconds, so a second file moved aside for the same reason within one
  // second gets "-2" at its end, the next "-3".
  for (int n = 2; QFileInfo::exists(aside); ++n) {
    aside = QStringLiteral("%1.%2-%3-%4").arg(path, reason, stamp).arg(n);
  }
  if (!QFile::rename(path, aside)) {
    return std::nullopt;
  }
  return aside;
}

}  // namespace saikoro
