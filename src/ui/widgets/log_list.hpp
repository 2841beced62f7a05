#pragma once

#include <QScrollArea>
#include <cstddef>
#include <string>

class QVBoxLayout;

namespace saikoro {

class EmojiLabel;
class RunLog;

// The run log as a scrolling list, newest entry first: one "• {entry}" line
// per entry, 4 logical pixels below each. It takes the height it is given
// and scrolls inside it; its own background is transparent.
class LogList : public QScrollArea {
  Q_OBJECT

 public:
  explicit LogList(QWidget* parent = nullptr);

  void setLog(const RunLog& log);

  // The lines as shown, from the top.
  int lineCount() const;
  QString lineText(int line) const;

 private:
  void rebuild(const RunLog& log);
  void prependEntries(const RunLog& log, std::size_t from);

  QVBoxLayout* m_lines;
  std::size_t m_shownCount = 0;
  std::string m_newestShown;
};

}  // namespace saikoro
