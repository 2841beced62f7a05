#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace saikoro {

// Keeps the second click of a double-click from acting on a view that the
// first click opened. A new view lies under the pointer at once, so without
// this a double-click on a reward would also take the choice under the
// pointer in the event that the reward leads to, unseen. A double-click
// reaches a widget of the guarded one only when that widget (or the parent
// it let the press through to) took the press before it; every other mouse
// event passes.
class StrayClickGuard : public QObject {
  Q_OBJECT

 public:
  // Guards `guarded` for as long as it lives (the guard is its child).
  explicit StrayClickGuard(QWidget* guarded);
  ~StrayClickGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool tookThePress(const QWidget* widget) const;

  QWidget* m_guarded;
  QPointer<QObject> m_lastPressed;
};

}  // namespace saikoro
