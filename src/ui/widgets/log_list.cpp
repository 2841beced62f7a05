/*
 * Shows a log as a column of labels with the newest on top. setLog compares the log with the count
 * and newest entry remembered from last time, then adds the new entries or rebuilds the column.
 * Both ways end in prependEntries, which renews that memory. The layout's last item is always a
 * stretch, so there is one line fewer than items.
 */
#include "ui/widgets/log_list.hpp"

#include <QVBoxLayout>

#include "core/run_log.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {

constexpr int kLineGap = 4;

EmojiLabel* logLine(const std::string& entry) {
  auto* label = new EmojiLabel(QStringLiteral("• ") + fromUtf8(entry));
  label->setWordWrap(true);
  return label;
}

}  // namespace

LogList::LogList(QWidget* parent) : QScrollArea(parent) {
  auto* content = new QWidget;
  m_lines = new QVBoxLayout(content);
  m_lines->setContentsMargins(0, 0, 0, 0);
  m_lines->setSpacing(kLineGap);
  // Takes up the spare height below the lines, so that a short log stays at the top.
  m_lines->addStretch();
  setWidget(content);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
}

// The log only grows during a run, so a log that still holds the newest
// line shown gains its new lines at the top; any other log is drawn anew.
void LogList::setLog(const RunLog& log) {
  const bool grew =
      m_shownCount > 0 && log.size() >= m_shownCount && log[m_shownCount - 1] == m_newestShown;
  // With 3 lines shown, a log of 5 whose entry 2 is the remembered one only gains entries 3 and 4.
  if (grew) {
    prependEntries(log, m_shownCount);
  } else {
    rebuild(log);
  }
}

void LogList::rebuild(const RunLog& log) {
  // Stops at the stretch. Deleting a layout item does not delete its widget, so both are deleted.
  while (m_lines->count() > 1) {
    QLayoutItem* item = m_lines->takeAt(0);
    delete item->widget();
    delete item;
  }
  m_shownCount = 0;
  prependEntries(log, 0);
}

void LogList::prependEntries(const RunLog& log, std::size_t from) {
  for (std::size_t i = from; i < log.size(); ++i) {
    // Inserting at the top in log order turns the order round: a, then b, ends with b above a.
    m_lines->insertWidget(0, logLine(log[i]));
  }
  m_shownCount = log.size();
  m_newestShown = log.empty() ? std::string() : log.back();
}

int LogList::lineCount() const {
  return m_lines->count() - 1;
}

QString LogList::lineText(int line) const {
  // `line` must be below lineCount(); the item after the last line is the stretch, which has no
  // widget.
  return static_cast<EmojiLabel*>(m_lines->itemAt(line)->widget())->plainText();
}

}  // namespace saikoro
