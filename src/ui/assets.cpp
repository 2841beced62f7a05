/*
 * Turns resource paths into bytes or pixmaps. Pictures go through QPixmapCache under their path,
 * and only a cache miss decodes the file.
 */
#include "ui/assets.hpp"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>
#include <QtDebug>

#include "ui/widgets/emoji_text.hpp"

namespace saikoro::assets {

std::optional<std::string> read(std::string_view path) {
  QFile file(QStringLiteral(":/assets/") + fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  // The length is passed explicitly, so zero bytes inside binary files such as sounds survive.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QPixmap loadPicture(const QString& resourcePath) {
  QPixmap picture;
  if (QPixmapCache::find(resourcePath, &picture)) {
    return picture;
  }
  PictureRead read = readPicture(resourcePath);
  // A failure is not cached, so a later call tries again and warns again.
  if (read.picture.isNull()) {
    qWarning().noquote() << "cannot load picture" << resourcePath;
    return {};
  }
  QPixmapCache::insert(resourcePath, read.picture);
  return read.picture;
}

PictureRead readPicture(const QString& resourcePath) {
  QImageReader reader(resourcePath);
  const QImage image = reader.read();
  if (image.isNull()) {
    return {QPixmap(), reader.errorString()};
  }
  return {QPixmap::fromImage(image), QString()};
}

}  // namespace saikoro::assets
