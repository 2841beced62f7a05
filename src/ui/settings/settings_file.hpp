#pragma once

#include <QString>
#include <optional>

#include "ui/saves/data_files.hpp"
#include "ui/settings/settings.hpp"

namespace saikoro {

// Where the settings live: settings.conf in the player's configuration
// folder for the game (~/.config/saikoro, under XDG_CONFIG_HOME when that is
// set), the file QSettings keeps on Linux.
QString settingsFilePath();

struct ReadSettings {
  Settings settings;
  // Why the file could not be used, for the player; absent when it could
  // (a missing file is no problem: the defaults hold).
  std::optional<QString> problem;
};

// Reads the settings file at `path`. A file that cannot be read as settings
// at all (not UTF-8 text of sections, comments and key=value lines, larger
// than any settings file, not a regular file) is moved aside
// ("<name>.damaged-<date>-<time>"), never deleted, and the defaults hold; a
// value that does not fit gives its default alone.
ReadSettings readSettingsFile(const QString& path);

// Writes `settings` to the file at `path` through the checked writer
// (replaceFile), keeping the keys of the file that the game does not know;
// returns why that failed, and then the old file is as it was.
std::optional<FileProblem> writeSettingsFile(const QString& path, const Settings& settings);

}  // namespace saikoro
