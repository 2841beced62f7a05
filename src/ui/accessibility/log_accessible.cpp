#include "ui/accessibility/log_accessible.hpp"

#include <QStringList>

#include "ui/widgets/log_view.hpp"
#include "ui/widgets/run_log_model.hpp"

namespace saikoro {

namespace {

// One line of the log, read by its place in the log (oldest first).
class LogLineAccessible : public QAccessibleInterface {
 public:
  LogLineAccessible(const LogAccessible* log, int entry) : m_log(log), m_entry(entry) {}

  bool isValid() const override { return m_log->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_log->window(); }
  QAccessibleInterface* parent() const override { return const_cast<LogAccessible*>(m_log); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? m_log->line(row()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 private:
  int row() const { return m_log->childCount() - 1 - m_entry; }

  const LogAccessible* m_log;
  int m_entry;
};

}  // namespace

LogAccessible::LogAccessible(LogView* view) : QAccessibleWidget(view, QAccessible::List) {}

LogAccessible::~LogAccessible() {
  for (const auto& [entry, line] : m_lines) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(line));
  }
}

void LogAccessible::announceNewLines(LogView* view, int count) {
  if (!QAccessible::isActive() || count <= 0) {
    return;
  }
  QStringList lines;
  for (int row = 0; row < count; ++row) {
    lines << view->model()->line(row);
  }
  QAccessibleTextInsertEvent event(view, 0, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  QAccessible::updateAccessibility(&event);
}

LogView* LogAccessible::view() const {
  return static_cast<LogView*>(widget());
}

void* LogAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString LogAccessible::text(QAccessible::Text kind) const {
  const QString own = QAccessibleWidget::text(kind);
  if (kind == QAccessible::Name && own.isEmpty()) {
    return LogView::tr("ログ");
  }
  return own;
}

int LogAccessible::childCount() const {
  return view()->model()->rowCount();
}

QAccessibleInterface* LogAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) {
    return nullptr;
  }
  const int entry = childCount() - 1 - index;
  auto& line = m_lines[entry];
  if (line == nullptr) {
    line = new LogLineAccessible(this, entry);
    QAccessible::registerAccessibleInterface(line);
  }
  return line;
}

int LogAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (const auto& [entry, line] : m_lines) {
    if (line == child) {
      return childCount() - 1 - entry;
    }
  }
  return -1;
}

QString LogAccessible::line(int row) const {
  return view()->model()->line(row);
}

QString LogAccessible::wholeText() const {
  QStringList lines;
  for (int row = 0; row < childCount(); ++row) {
    lines << line(row);
  }
  return lines.join(QLatin1Char('\n'));
}

QString LogAccessible::text(int startOffset, int endOffset) const {
  return wholeText().mid(startOffset, endOffset - startOffset);
}

int LogAccessible::characterCount() const {
  return static_cast<int>(wholeText().size());
}

void LogAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString LogAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

}  // namespace saikoro
