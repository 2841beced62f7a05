#include "ui/accessibility/dialog_focus.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace saikoro {

DialogFocus::DialogFocus(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool DialogFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
    return false;
  }
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (dialog == nullptr) {
    return false;
  }
  if (event->type() == QEvent::Show) {
    m_focusBefore.insert(dialog, QApplication::focusWidget());
    connect(dialog, &QObject::destroyed, this,
            [this](QObject* gone) { m_focusBefore.remove(gone); });
    return false;
  }
  QPointer<QWidget> before = m_focusBefore.take(dialog);
  QWidget* target =
      before != nullptr && before->isVisible() ? before.data() : dialog->parentWidget();
  if (target != nullptr) {
    target->setFocus(Qt::OtherFocusReason);
  }
  return false;
}

}  // namespace saikoro
