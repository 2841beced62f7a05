/*
 * Paints a red flash and a rising damage number from a little state: two flags, the number's
 * pixmap and a progress from 0 to 1. A trigger raises the flags and starts the motion, and the
 * animation and timers then only change that state and ask for a repaint. All drawing happens in
 * paintEvent.
 */
#include "ui/screens/battle/damage_overlay.hpp"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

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

}  // namespace

DamageOverlay::DamageOverlay(QWidget* parent)
    : QWidget(parent), m_motion(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("damageOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  m_motion->setStartValue(0.0);
  m_motion->setEndValue(1.0);
  m_motion->setDuration(kNumberMs);
  connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_progress = value.toReal();
    update();
  });
}

void DamageOverlay::trigger(int amount) {
  // Must be read before m_showNumber is set below, or a running motion could not be told from a
  // finished one.
  const bool numberWasShown = isNumberShown();
  m_showFlash = true;
  m_showNumber = true;
  if (amount != m_amount) {
    m_amount = amount;
    QFont font = this->font();
    font.setPixelSize(kNumberPixelSize);
    font.setBold(true);
    m_number = shadowedText(numberText(), font, theme::base(theme::Accent::red),
                            {{QPointF(2, 2), 8, Qt::black}}, devicePixelRatioF());
  }
  if (!numberWasShown) {
    m_progress = 0;
    m_motion->stop();
    m_motion->start();
  }
  QTimer::singleShot(kFlashMs, this, [this] {
    m_showFlash = false;
    update();
  });
  QTimer::singleShot(kNumberMs, this, [this] {
    m_showNumber = false;
    update();
  });
  update();
}

QString DamageOverlay::numberText() const {
  return m_amount ? QStringLiteral("-%1").arg(*m_amount) : QString();
}

void DamageOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_showFlash) {
    p.fillRect(rect(), theme::withOpacity(theme::base(theme::Accent::red), 0.3));
  }
  if (isNumberShown()) {
    const QSizeF size = m_number.deviceIndependentSize();
    // In a window 800 high the number starts at 240 and ends 50 higher, at 190.
    const qreal top = kTopShare * window()->height() - kRise * m_progress;
    p.setOpacity(fade(m_progress));
    p.drawPixmap(QPointF((width() - size.width()) / 2, top), m_number);
  }
}

}  // namespace saikoro
