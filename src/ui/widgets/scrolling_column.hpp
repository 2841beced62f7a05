#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace saikoro {

// A vertically scrolling column of full-width widgets over the screen's own
// background, 12 logical pixels apart, packed at the top. The column keeps
// a margin of 16 on every side unless told otherwise.
class ScrollingColumn : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingColumn(QWidget* parent = nullptr);

  void addWidget(QWidget* widget);
  void setMargin(int margin);
  // Removes every widget (they are deleted once control returns to the
  // event loop, so one of them may be the sender of the current signal).
  void clear();

 private:
  QVBoxLayout* m_layout;
};

}  // namespace saikoro
