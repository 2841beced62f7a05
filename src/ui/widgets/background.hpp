#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "core/enums.hpp"
#include "ui/theme.hpp"

namespace saikoro {

// The background picture of a run view, scaled with its aspect ratio kept so
// that it covers the whole widget (the overflow is cropped). A picture that
// cannot be loaded leaves a plain dark fill, which also shows through any
// transparent part of a picture. The picture is scaled once per
// size and kept: every repaint, however small, only copies from it (scaling
// the large picture smoothly is costly and takes Qt's pooled threads along).
class Background : public QWidget {
  Q_OBJECT

 public:
  explicit Background(ViewState view, QWidget* parent = nullptr);

  // Shows the picture of `view`.
  void setView(ViewState view);
  // Shows any packaged picture, by its resource path.
  void showPicture(const QString& path);
  const QString& picturePath() const { return m_path; }

  // The packaged picture of each view (":/assets/images/backgrounds/…").
  static QString picturePathFor(ViewState view);

  // The part of a picture of `pictureSize` that fills an area of `areaSize`
  // when the picture is scaled to cover it: a centred crop with the area's
  // aspect ratio.
  static QRectF coverSourceRect(const QSizeF& pictureSize, const QSizeF& areaSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture as it covers the widget now, scaled when first needed.
  const QPixmap& scaledPicture();

  QString m_path;
  QPixmap m_picture;
  QPixmap m_scaled;
  theme::Look m_scaledLook = theme::Look::standard;
};

}  // namespace saikoro
