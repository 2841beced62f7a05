#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace saikoro {

// The player's data folder (QStandardPaths::AppDataLocation, which honours
// XDG_DATA_HOME): where the game keeps its saved run.
QString dataFolder();

// Replaces the file at `path` with `contents` atomically: the new text is
// written to a file beside it, flushed to disk and renamed over the old one,
// so a crash at any moment leaves the old file or the new one, never a mix.
// Makes the folder when missing. Returns why it failed, or nothing.
std::optional<QString> replaceFile(const QString& path, const QByteArray& contents);

// Renames a file the game cannot use to "<name>.<reason>-<date>-<time>"
// beside it, so that nothing the player had is lost. Returns the new path,
// or nothing when even the rename failed.
std::optional<QString> moveAside(const QString& path, const QString& reason);

}  // namespace saikoro
