#pragma once

#include <QAccessibleWidget>
#include <map>

namespace saikoro {

class LogView;

// The run log as assistive tools see it: a list of its lines, newest first,
// that a reader walks line by line, and a read-only text of the same lines,
// through which each new line is told as it arrives (a text-inserted event
// carrying the line, which a screen reader speaks).
class LogAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LogAccessible(LogView* view);
  ~LogAccessible() override;

  // Tells assistive tools of the newest `count` lines, newest first.
  static void announceNewLines(LogView* view, int count);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // The text: every line, newest first, one a line.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // The line at `row` (0 the newest).
  QString line(int row) const;

 private:
  QString wholeText() const;
  LogView* view() const;

  // The lines' interfaces made so far, by their place in the log (oldest
  // first), so a line keeps its interface as newer lines come on top.
  mutable std::map<int, QAccessibleInterface*> m_lines;
};

}  // namespace saikoro
