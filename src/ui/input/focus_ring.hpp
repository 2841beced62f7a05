#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace saikoro {

// The ring round the control that keyboard play has reached: a bright
// rounded outline drawn over the window, so it shows on cards and tinted
// buttons alike, whatever they paint themselves. It follows its control as
// the control or anything round it moves (scrolling, sliding screens) and
// is gone while the control is hidden. It never takes a tap.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* window);

  // Rings `control`; null takes the ring away.
  void follow(QWidget* control);
  QWidget* control() const { return m_control; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void watchLineOf(QWidget* control, bool watching);
  void place();

  QPointer<QWidget> m_control;
  QList<QPointer<QWidget>> m_watched;
};

}  // namespace saikoro
