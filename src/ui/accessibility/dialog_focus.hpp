#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace saikoro {

// Gives the keyboard focus back when a dialog closes: to the widget that
// held it when the dialog opened, or else to the dialog's parent, so the
// focus never rests on the window itself, nor on a widget gone from sight.
class DialogFocus : public QObject {
  Q_OBJECT

 public:
  // Watches every dialog of the application from now on.
  explicit DialogFocus(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, QPointer<QWidget>> m_focusBefore;
};

}  // namespace saikoro
