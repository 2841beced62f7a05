#include "ui/widgets/stray_click_guard.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace saikoro {

// Presses reach widgets of every screen, so the guard watches the whole
// application and acts only on double-clicks inside the guarded widget.
StrayClickGuard::StrayClickGuard(QWidget* guarded) : QObject(guarded), m_guarded(guarded) {
  QCoreApplication::instance()->installEventFilter(this);
}

StrayClickGuard::~StrayClickGuard() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool StrayClickGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    m_lastPressed = watched;
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && (widget == m_guarded || m_guarded->isAncestorOf(widget)) &&
           !tookThePress(widget);
  }
  return false;
}

// A press that a child let through ends with its parent, so the parent that
// took it also stands for the children under it.
bool StrayClickGuard::tookThePress(const QWidget* widget) const {
  if (m_lastPressed == widget) {
    return true;
  }
  const auto* pressed = qobject_cast<const QWidget*>(m_lastPressed.data());
  return pressed != nullptr && pressed->isAncestorOf(widget);
}

}  // namespace saikoro
