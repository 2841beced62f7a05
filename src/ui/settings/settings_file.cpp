#include "ui/settings/settings_file.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariantMap>
#include <QtDebug>
#include <variant>

#include "ui/saves/data_files.hpp"
#include "ui/settings/ini_text.hpp"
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

// The values stored in the file at `path`, or why it cannot be read as
// settings; an empty map when there is none.
std::variant<QVariantMap, FileProblem> storedValues(const QString& path) {
  const FileContents contents = readDataFile(path, kMaxFileBytes);
  if (const auto* problem = std::get_if<FileProblem>(&contents)) {
    return *problem;
  }
  QVariantMap stored;
  const auto* bytes = std::get_if<QByteArray>(&contents);
  if (bytes == nullptr) {
    return stored;
  }
  if (!isSettingsText(*bytes)) {
    return FileProblem{FileProblem::Kind::unreadable, QStringLiteral("not settings text")};
  }
  // QSettings reads the file again by its name: what was just checked is a
  // regular file of settings text in the player's own folder.
  const QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) {
    return FileProblem{FileProblem::Kind::unreadable, QStringLiteral("not in the settings format")};
  }
  for (const QString& key : file.allKeys()) {
    stored.insert(key, file.value(key));
  }
  return stored;
}

}  // namespace

QString settingsFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("saikoro/settings.conf"));
}

ReadSettings readSettingsFile(const QString& path) {
  const std::variant<QVariantMap, FileProblem> stored = storedValues(path);
  if (const auto* values = std::get_if<QVariantMap>(&stored)) {
    return {settingsFrom(*values), std::nullopt};
  }
  const QString why = std::get<FileProblem>(stored).detail;
  const std::optional<QString> aside = moveAside(path, QStringLiteral("damaged"));
  qWarning().noquote() << QStringLiteral("saikoro: the settings file %1 cannot be read (%2); %3")
                              .arg(path, why,
                                   aside ? QStringLiteral("moved to %1").arg(*aside)
                                         : QStringLiteral("it could not be moved aside"));
  const QString where = QFileInfo(aside.value_or(path)).fileName();
  return {
      Settings{},
      QCoreApplication::translate(
          "SettingsFile",
          "⚠️ 設定ファイルが壊れていたため初期設定で始めます（%1 に退避）")
          .arg(where)};
}

std::optional<FileProblem> writeSettingsFile(const QString& path, const Settings& settings) {
  // Keys the game does not know (a newer version's) are kept as they were.
  const std::variant<QVariantMap, FileProblem> stored = storedValues(path);
  QVariantMap values =
      std::holds_alternative<QVariantMap>(stored) ? std::get<QVariantMap>(stored) : QVariantMap{};
  values.insert(storedValuesOf(settings));
  return replaceFile(path, iniText(values));
}

}  // namespace saikoro
