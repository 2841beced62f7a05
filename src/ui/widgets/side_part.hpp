#pragma once

#include <QObject>

class QWidget;

namespace saikoro {

// Whether a window is wider than tall: its views then lay themselves out in
// two columns.
bool isWiderThanTall(const QWidget& window);

// A part of a view (the log, a description) that stands in the view's
// column in a window taller than wide, and in a column of its own beside it
// in a window wider than tall, moved there whenever the view's size changes
// (before the view itself hears of it). The part has two places, each a slot
// widget: the column's slot, which the view places in its column and where
// the part starts, and the side column. Whichever does not hold the part is
// hidden. A part that `fills` its place takes all its height; any other
// sits at the top of it.
class SidePart : public QObject {
  Q_OBJECT

 public:
  SidePart(QWidget* view, QWidget* part, bool fills);

  // The view's layout: `column` and, to its right, the side column.
  void layOutBeside(QWidget* column) const;
  QWidget* columnSlot() const { return m_columnSlot; }
  bool beside() const { return m_beside; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();
  void moveTo(QWidget* slot);

  QWidget* m_view;
  QWidget* m_part;
  QWidget* m_columnSlot;
  QWidget* m_sideSlot;
  bool m_fills;
  bool m_beside = false;
};

}  // namespace saikoro
