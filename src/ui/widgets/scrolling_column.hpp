#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace saikoro {

// A vertically scrolling column of full-width widgets over the screen's own
// background, 12 logical pixels apart, packed at the top.
class ScrollingColumn : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollingColumn(QWidget* parent = nullptr);

  void addWidget(QWidget* widget);
  // The space round the column (16 unless set) and between its widgets (12).
  void setSpacing(int margin, int gap);
  // Removes every widget (they are deleted once control returns to the
  // event loop, so one of them may be the sender of the current signal).
  void clear();

 private:
  QVBoxLayout* m_layout;
};

}  // namespace saikoro
