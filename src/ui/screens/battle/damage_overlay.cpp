#include "ui/screens/battle/damage_overlay.hpp"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include "ui/settings/animation_pace.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/shadowed_text.hpp"

namespace saikoro {

namespace {

constexpr int kNumberPixelSize = 48;
constexpr qreal kRise = 50;
constexpr qreal kTopShare = 0.3;  // of the window's height

// A triangle that peaks at 1 when t is 0.5; 0.25 and 0.75 both give 0.5.
qreal fade(qreal t) {
  return t < 0.5 ? 2 * t : 2 * (1 - t);
}

// The part of `picture` that is not wholly clear (all of it when it is).
QRect visiblePart(const QImage& picture) {
  QRect part;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(row[x]) != 0) {
        part |= QRect(x, y, 1, 1);
      }
    }
  }
  return part.isEmpty() ? picture.rect() : part;
}

}  // namespace

DamageOverlay::DamageOverlay(const AnimationPace& pace, QWidget* parent)
    : QWidget(parent), m_pace(pace), m_motion(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("damageOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  m_motion->setStartValue(0.0);
  m_motion->setEndValue(1.0);
  m_motion->setDuration(kNumberMs);
  connect(m_motion, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { setProgress(value.toReal()); });
}

void DamageOverlay::trigger(int amount) {
  const bool numberWasShown = isNumberShown();
  m_showFlash = !m_pace.reducedEffects;
  m_showNumber = true;
  if (amount != m_amount) {
    m_amount = amount;
    QFont font = this->font();
    font.setPixelSize(kNumberPixelSize);
    font.setBold(true);
    const QPixmap number =
        shadowedText(numberText(), font, theme::base(theme::Accent::red),
                     {{QPointF(2, 2), 8, theme::shadowColor()}}, devicePixelRatioF());
    // Only the visible part is kept: the less the number covers, the less
    // each frame repaints.
    const QRect part =
        visiblePart(number.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    m_number = number.copy(part);
    m_number.setDevicePixelRatio(number.devicePixelRatio());
    m_numberInset = QPointF(number.deviceIndependentSize().width() / 2, 0) -
                    QPointF(part.topLeft()) / number.devicePixelRatio();
  }
  if (!numberWasShown || m_pace.reducedEffects) {
    m_progress = 0;
    m_motion->stop();
    m_still = m_pace.reducedEffects;
    if (!m_still) {
      m_motion->start();
    }
  }
  QTimer::singleShot(kFlashMs, this, [this] {
    m_showFlash = false;
    update();
  });
  QTimer::singleShot(kNumberMs, this, [this] {
    update(numberRect());
    m_showNumber = false;
  });
  update();
}

bool DamageOverlay::isNumberMoving() const {
  return m_motion->state() == QAbstractAnimation::Running;
}

QString DamageOverlay::numberText() const {
  return m_amount ? QStringLiteral("-%1").arg(*m_amount) : QString();
}

QPointF DamageOverlay::numberPlace() const {
  const qreal top = kTopShare * window()->height() - kRise * m_progress;
  return QPointF(width() / 2.0, top) - m_numberInset;
}

// A pixel of room round it: the picture is placed between pixels, and
// smoothing reaches the next one.
QRect DamageOverlay::numberRect() const {
  return QRectF(numberPlace(), m_number.deviceIndependentSize())
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

void DamageOverlay::setProgress(qreal progress) {
  const QRect before = numberRect();
  m_progress = progress;
  update(before.united(numberRect()));
}

void DamageOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_showFlash) {
    p.fillRect(rect(), theme::withOpacity(theme::base(theme::Accent::red), 0.3));
  }
  if (isNumberShown()) {
    p.setOpacity(m_still ? 1 : fade(m_progress));
    p.drawPixmap(numberPlace(), m_number);
  }
}

}  // namespace saikoro
