#include "ui/widgets/run_log_model.hpp"

#include "core/log_text.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

int RunLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_log.size());
}

QVariant RunLogModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  return line(index.row());
}

QString RunLogModel::line(int row) const {
  const std::size_t entry = m_log.size() - 1 - static_cast<std::size_t>(row);
  return QStringLiteral("• ") + fromUtf8(logLine(m_log[entry], m_language));
}

void RunLogModel::setLog(const RunLog& log) {
  // A log copied rather than appended to is shown anew (correct, only dearer).
  if (!log.continues(m_log)) {
    beginResetModel();
    m_log = log;
    endResetModel();
    return;
  }
  const int added = static_cast<int>(log.size() - m_log.size());
  if (added == 0) {
    m_log = log;
    return;
  }
  beginInsertRows({}, 0, added - 1);
  m_log = log;
  endInsertRows();
}

}  // namespace saikoro
