#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace saikoro {

// A vertically scrolling column of full-width widgets over the screen's own
// background, 12 logical pixels apart, packed at the top. The column keeps
// a margin of 16 on every side unless told otherwise. The column scrolls to
// the control that the keyboard's focus moves to, but stays where it is
// when the focus only moves on because its control was disabled or hidden
// (a pressed button that disables itself must not pull the column away
// from under the pointer).
class ScrollingColumn : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingColumn(QWidget* parent = nullptr);

  void addWidget(QWidget* widget);
  void setMargin(int margin);
  // Removes every widget (they are deleted once control returns to the
  // event loop, so one of them may be the sender of the current signal).
  void clear();

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  QVBoxLayout* m_layout;
};

}  // namespace saikoro
