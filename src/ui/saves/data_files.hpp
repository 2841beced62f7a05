#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace saikoro {

// The player's data folder (QStandardPaths::AppDataLocation, which honours
// XDG_DATA_HOME): where the game keeps its saved run and its history.
QString dataFolder();

// Why a file the game keeps could not be read or written: the game's own
// reason, said to the player, and the system's words, kept apart for the
// notice's detail line and the console.
struct FileProblem {
  enum class Kind {
    folder,      // the folder could not be made
    notRegular,  // a folder, a device or a pipe stands in the file's place
    tooLarge,    // more than the file may hold
    unreadable,  // opening or reading failed
    unwritable,  // writing, flushing or the final rename failed (a full disk)
  };
  Kind kind;
  QString detail;
};

// The player's words for `kind`, short enough to stand in parentheses.
QString reasonText(FileProblem::Kind kind);

// Replaces the file at `path` with `contents` atomically: the new text is
// written to a file beside it, unbuffered so that every failed write is
// seen, flushed to disk and renamed over the old one, so a crash or a full
// disk at any moment leaves the old file or the new one, never a mix. Only a
// regular file (or none) is replaced. Makes the folder when missing.
std::optional<FileProblem> replaceFile(const QString& path, const QByteArray& contents);

// What a data file holds: nothing (there is none), its bytes, or why it
// cannot be used.
using FileContents = std::variant<std::monostate, QByteArray, FileProblem>;

// Reads at most `maxBytes` from the regular file at `path`, refusing a
// larger one. The file is opened without blocking and checked once open, so
// a pipe or a device put in its place is refused, never waited on.
FileContents readDataFile(const QString& path, qint64 maxBytes);

// Whether something other than a regular file (or a link to one) is at
// `path`: a folder, a device, a pipe, a socket, a dangling link.
bool isNonRegularFile(const QString& path);

// Renames a file the game cannot use to "<name>.<reason>-<date>-<time>"
// beside it, so that nothing the player had is lost. Returns the new path,
// or nothing when even the rename failed.
std::optional<QString> moveAside(const QString& path, const QString& reason);

}  // namespace saikoro
