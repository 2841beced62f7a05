#pragma once

#include <QPixmap>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace saikoro::assets {

// The game reads its pictures and sounds only from the packaged resource,
// where each file of the repository's assets/ folder sits under ":/assets/".

// The bytes of a packaged file, by its path below assets/ ("audio/se_roll.mp3"),
// or absent when there is no such file. The audio player loads through this.
std::optional<std::string> read(std::string_view path);

// A packaged picture by its full resource path (":/assets/images/…"). A
// picture that cannot be loaded gives a null pixmap and one console line.
QPixmap loadPicture(const QString& resourcePath);

// A picture read afresh, with the loader's error text when it cannot be read
// (null picture); nothing is written to the console.
struct PictureRead {
  QPixmap picture;
  QString error;
};
PictureRead readPicture(const QString& resourcePath);

}  // namespace saikoro::assets
