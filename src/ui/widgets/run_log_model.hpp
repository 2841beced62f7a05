#pragma once

#include <QAbstractListModel>

#include "core/run_log.hpp"
#include "core/text_language.hpp"

namespace saikoro {

// The run log as a list, newest entry first, each row "• {entry}". It holds
// the latest log it was given; since a new log shares its lines with the
// one it was made from, only the rows it adds are announced (inserted at the
// top), whatever the log's length. The entries are told in the language it
// is given, which outlives it.
class RunLogModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit RunLogModel(const TextLanguage& language, QObject* parent = nullptr)
      : QAbstractListModel(parent), m_language(language) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The text of row `row`.
  QString line(int row) const;

  // Shows `log`: the rows it adds to the log shown, or all of it anew when it
  // does not continue that log (another run's, say).
  void setLog(const RunLog& log);

 private:
  const TextLanguage& m_language;
  RunLog m_log;
};

}  // namespace saikoro
