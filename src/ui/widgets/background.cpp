#include "ui/widgets/background.hpp"

#include <QPainter>
#include <algorithm>

#include "ui/assets.hpp"
#include "ui/theme.hpp"

namespace saikoro {

namespace {
const QColor kFallbackFill(0x10, 0x0F, 0x14);
}

// It covers every pixel it owns, so nothing beneath it is painted.
Background::Background(ViewState view, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setView(view);
}

void Background::setView(ViewState view) {
  showPicture(picturePathFor(view));
}

void Background::showPicture(const QString& path) {
  if (path == m_path) {
    return;
  }
  m_path = path;
  m_picture = assets::loadPicture(path);
  m_scaled = QPixmap();
  update();
}

QString Background::picturePathFor(ViewState view) {
  switch (view) {
    case ViewState::shop:
      return QStringLiteral(":/assets/images/backgrounds/shop_bg.png");
    case ViewState::event:
      return QStringLiteral(":/assets/images/backgrounds/event_bg.png");
    case ViewState::bossPrep:
      return QStringLiteral(":/assets/images/backgrounds/boss_prep_bg.png");
    case ViewState::battle:
    case ViewState::reward:
    case ViewState::runEnd:
      break;
  }
  return QStringLiteral(":/assets/images/backgrounds/battle_bg.png");
}

// The larger of the two ratios makes the picture reach both edges. A 1600×900 picture in an
// 800×600 area has ratios 0.5 and 0.667; at 0.667 the area shows 1200×900 of it, starting 200 in
// from the left.
QRectF Background::coverSourceRect(const QSizeF& pictureSize, const QSizeF& areaSize) {
  if (pictureSize.isEmpty() || areaSize.isEmpty()) {
    return QRectF(QPointF(0, 0), pictureSize);
  }
  const qreal scale =
      std::max(areaSize.width() / pictureSize.width(), areaSize.height() / pictureSize.height());
  const QSizeF cropped = areaSize / scale;
  return QRectF(QPointF((pictureSize.width() - cropped.width()) / 2,
                        (pictureSize.height() - cropped.height()) / 2),
                cropped);
}

const QPixmap& Background::scaledPicture() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (m_scaled.size() == pixels && m_scaled.devicePixelRatio() == ratio &&
      m_scaledLook == theme::look()) {
    return m_scaled;
  }
  m_scaledLook = theme::look();
  m_scaled = QPixmap(pixels);
  m_scaled.setDevicePixelRatio(ratio);
  m_scaled.fill(kFallbackFill);  // opaque, so that a repaint copies without blending
  QPainter p(&m_scaled);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSizeF pictureSize = m_picture.deviceIndependentSize();
  QRectF source = coverSourceRect(pictureSize, QSizeF(size()));
  const qreal pictureRatio = m_picture.devicePixelRatio();
  source = QRectF(source.topLeft() * pictureRatio, source.size() * pictureRatio);
  p.drawPixmap(QRectF(rect()), m_picture, source);
  p.fillRect(rect(), theme::backgroundVeil().now());
  return m_scaled;
}

// The painter is clipped to the part to repaint: only that part is copied.
void Background::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_picture.isNull()) {
    p.fillRect(rect(), kFallbackFill);
    return;
  }
  p.drawPixmap(QPoint(0, 0), scaledPicture());
}

}  // namespace saikoro
