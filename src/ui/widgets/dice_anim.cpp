#include "ui/widgets/dice_anim.hpp"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <cmath>
#include <numbers>

#include "ui/settings/animation_pace.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/shadowed_text.hpp"

namespace saikoro {

namespace {

constexpr qreal kCornerRadius = 18;
constexpr qreal kBorderWidth = 2;
constexpr int kFacePixelSize = 34;
// Room round the tile for its turned and enlarged corners.
constexpr int kWidgetSize = 128;
// The tile is drawn larger than shown so that it stays sharp at its peak scale.
constexpr qreal kOversampling = 1.25;
// A clear edge of whole pixels round the tile: the smooth transform fades
// the tile's outline into it, which spares antialiasing the turned
// picture's edges, by far the costliest part of a frame.
constexpr int kClearEdgePixels = 3;

}  // namespace

DiceAnim::DiceAnim(const AnimationPace& pace, QWidget* parent)
    : QWidget(parent), m_spin(new QVariantAnimation(this)), m_pace(pace) {
  setObjectName(QStringLiteral("diceAnim"));
  setFixedSize(kWidgetSize, kWidgetSize);
  m_spin->setStartValue(0.0);
  m_spin->setEndValue(1.0);
  connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_progress = value.toReal();
    update();
  });
  buildTile();
}

void DiceAnim::setInputs(std::optional<int> face, int rollCount) {
  if (m_hasInputs && face == m_face && rollCount == m_rollCount) {
    return;
  }
  const bool faceChanged = face != m_face;
  const bool firstInputs = !m_hasInputs;
  m_face = face;
  m_rollCount = rollCount;
  m_hasInputs = true;
  if (faceChanged) {
    buildTile();
  }
  // The display starts with the inputs of the view's first redraw; only a
  // later change is a new roll.
  if (firstInputs) {
    update();
    return;
  }
  m_spin->stop();
  const int duration = m_pace.ms(kDurationMs);
  if (duration == 0) {
    m_progress = 1;  // at rest at once, as a finished spin leaves it
    update();
    return;
  }
  m_spin->setDuration(duration);
  m_progress = 0;
  m_spin->start();
  update();
}

QString DiceAnim::text() const {
  return m_face ? QString::number(*m_face) : QStringLiteral("—");
}

bool DiceAnim::isSpinning() const {
  return m_spin->state() == QAbstractAnimation::Running;
}

qreal DiceAnim::scaleAt(qreal t) {
  return 0.9 + 0.25 * QEasingCurve(QEasingCurve::OutBack).valueForProgress(t);
}

qreal DiceAnim::turnAt(qreal t) {
  return (1 - t) * 0.9 * std::numbers::pi;
}

QSize DiceAnim::sizeHint() const {
  return QSize(kWidgetSize, kWidgetSize);
}

void DiceAnim::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    buildTile();
  }
}

void DiceAnim::buildTile() {
  const qreal ratio = devicePixelRatioF() * kOversampling;
  const int side = static_cast<int>(std::lround(kTileSize * ratio)) + 2 * kClearEdgePixels;
  QPixmap tile(side, side);
  tile.setDevicePixelRatio(ratio);
  tile.fill(Qt::transparent);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(kClearEdgePixels / ratio, kClearEdgePixels / ratio);
  const qreal inset = kBorderWidth / 2;
  const QRectF frame = QRectF(0, 0, kTileSize, kTileSize).adjusted(inset, inset, -inset, -inset);
  p.setPen(QPen(theme::dieOutlineColor().now(), kBorderWidth));
  p.setBrush(theme::dieFill().now());
  p.drawRoundedRect(frame, kCornerRadius - inset, kCornerRadius - inset);

  QFont font = this->font();
  font.setPixelSize(kFacePixelSize);
  font.setBold(true);
  const QPixmap face = shadowedText(
      text(), font, theme::iconColor(),
      {{QPointF(2, 2), 4, theme::shadowColor()}, {QPointF(0, 0), 8, theme::shadowColor()}}, ratio);
  const QSizeF faceSize = face.deviceIndependentSize();
  p.drawPixmap(QPointF((kTileSize - faceSize.width()) / 2, (kTileSize - faceSize.height()) / 2),
               face);
  p.end();
  m_tile = tile;
}

// Only the transform changes from frame to frame; the tile is drawn as made.
void DiceAnim::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(width() / 2.0, height() / 2.0);
  p.rotate(turnAt(m_progress) * 180 / std::numbers::pi);
  const qreal scale = scaleAt(m_progress);
  p.scale(scale, scale);
  const qreal corner = -m_tile.deviceIndependentSize().width() / 2;
  p.drawPixmap(QPointF(corner, corner), m_tile);
}

}  // namespace saikoro
