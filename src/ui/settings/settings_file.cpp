#include "ui/settings/settings_file.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariantMap>
#include <QtDebug>

#include "ui/saves/data_files.hpp"
#include "ui/settings/stored_settings.hpp"

namespace saikoro {

namespace {

// Far above any settings file the game writes (a few hundred bytes), so
// that reading one never holds up the start.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// Qt reads nearly any bytes as settings, and writing would then drop what
// it could not read. A file the game can trust is UTF-8 text whose every
// line is blank, a [section], a ;comment or a key=value.
bool isSettingsText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  if (utf8.hasError() || text.contains(QChar(0))) {
    return false;
  }
  for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    const QStringView trimmed = line.trimmed();
    if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('[')) &&
        !trimmed.startsWith(QLatin1Char(';')) && !trimmed.contains(QLatin1Char('='))) {
      return false;
    }
  }
  return true;
}

// Why the file at `path` cannot be read as settings; nothing when it can,
// or when there is none.
std::optional<QString> whyUnreadable(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return file.errorString();
  }
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (bytes.size() > kMaxFileBytes) {
    return QStringLiteral("larger than any settings file");
  }
  if (!isSettingsText(bytes)) {
    return QStringLiteral("not settings text");
  }
  const QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    return QStringLiteral("not in the settings format");
  }
  return std::nullopt;
}

}  // namespace

QString settingsFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("saikoro/settings.conf"));
}

ReadSettings readSettingsFile(const QString& path) {
  const std::optional<QString> unreadable = whyUnreadable(path);
  if (!unreadable) {
    const QSettings file(path, QSettings::IniFormat);
    QVariantMap stored;
    for (const QString& key : file.allKeys()) {
      stored.insert(key, file.value(key));
    }
    return {settingsFrom(stored), std::nullopt};
  }
  const std::optional<QString> aside = moveAside(path, QStringLiteral("damaged"));
  qWarning().noquote() << QStringLiteral("saikoro: the settings file %1 cannot be read (%2); %3")
                              .arg(path, *unreadable,
                                   aside ? QStringLiteral("moved to %1").arg(*aside)
                                         : QStringLiteral("it could not be moved aside"));
  const QString where = aside ? QFileInfo(*aside).fileName() : path;
  return {
      Settings{},
      QCoreApplication::translate(
          "SettingsFile",
          "⚠️ 設定ファイルが壊れていたため初期設定で始めます（%1 に退避）")
          .arg(where)};
}

std::optional<QString> writeSettingsFile(const QString& path, const Settings& settings) {
  QSettings file(path, QSettings::IniFormat);
  const QVariantMap values = storedValuesOf(settings);
  for (auto value = values.begin(); value != values.end(); ++value) {
    file.setValue(value.key(), value.value());
  }
  file.sync();
  if (file.status() != QSettings::NoError) {
    return QStringLiteral("cannot write %1").arg(path);
  }
  return std::nullopt;
}

}  // namespace saikoro
