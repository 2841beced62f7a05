#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace saikoro {

// The bytes of the file at `path`, or none when it cannot be read.
inline QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts `contents` in the file at `path`, as a player or another program
// might have left it.
inline void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

}  // namespace saikoro
