#include "ui/input/focus_ring.hpp"

#include <QEvent>
#include <QPainter>

#include "ui/theme.hpp"

namespace saikoro {

namespace {

constexpr int kGap = 3;
constexpr qreal kCornerRadius = 10;

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::follow(QWidget* control) {
  if (control == m_control) {
    place();
    return;
  }
  watchLineOf(m_control, false);
  m_control = control;
  watchLineOf(m_control, true);
  place();
  // The ringed control holds the keyboard focus too, so assistive tools
  // follow the ring (a screen reader speaks the control reached). Not a
  // tab focus: the style then draws no focus frame of its own.
  if (m_control != nullptr) {
    m_control->setFocus(Qt::OtherFocusReason);
  }
}

// The control and every widget it lies in up to the window: any of them
// moving, resizing, showing or hiding moves or hides the ring.
void FocusRing::watchLineOf(QWidget* control, bool watching) {
  if (!watching) {
    for (const QPointer<QWidget>& widget : m_watched) {
      if (widget != nullptr) {
        widget->removeEventFilter(this);
      }
    }
    m_watched.clear();
    return;
  }
  for (QWidget* widget = control; widget != nullptr && widget != parentWidget();
       widget = widget->parentWidget()) {
    widget->installEventFilter(this);
    m_watched.append(widget);
  }
}

bool FocusRing::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
      place();
      break;
    default:
      break;
  }
  return false;
}

// Round the part of the control that is in sight: a control half scrolled
// out of its list gets a ring round its shown half.
void FocusRing::place() {
  QRect shown;
  if (m_control != nullptr && m_control->isVisible() && m_control->window() == parentWidget()) {
    shown = m_control->rect();
    for (QWidget* widget = m_control; widget != parentWidget(); widget = widget->parentWidget()) {
      shown = shown.translated(widget->pos()) & widget->parentWidget()->rect();
    }
  }
  if (shown.isEmpty()) {
    hide();
    return;
  }
  setGeometry(shown.adjusted(-kGap, -kGap, kGap, kGap));
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal width = theme::focusRingWidth();
  p.setPen(QPen(theme::focusRingColor().now(), width));
  p.setBrush(Qt::NoBrush);
  const qreal inset = width / 2;
  p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius,
                    kCornerRadius);
}

}  // namespace saikoro
