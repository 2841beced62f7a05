#include "ui/widgets/run_log_model.hpp"

#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {

// Whether `next` holds every line of `shown` as the very same lines. A run
// log never moves a written line, so a log made from `shown` by appending
// has `shown`'s last line at the same address; one copied from it has not,
// and is then shown anew (correct, only dearer).
bool continues(const RunLog& next, const RunLog& shown) {
  if (shown.empty()) {
    return true;
  }
  const std::size_t last = shown.size() - 1;
  return next.size() >= shown.size() && &next[last] == &shown[last];
}

}  // namespace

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
  return QStringLiteral("• ") + fromUtf8(m_log[entry]);
}

void RunLogModel::setLog(const RunLog& log) {
  if (!continues(log, m_log)) {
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
