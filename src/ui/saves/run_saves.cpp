#include "ui/saves/run_saves.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <variant>

#include "app/record/run_record.hpp"
#include "ui/saves/data_files.hpp"

namespace saikoro {

RunSaves::RunSaves(StateContainer& container, const QString& folder, QObject* parent)
    : QObject(parent),
      m_container(container),
      m_writer(QDir(folder).filePath(QStringLiteral("run.json")),
               [this](const FileProblem& problem) {
                 QMetaObject::invokeMethod(
                     this, [this, problem] { reportFailure(problem); }, Qt::QueuedConnection);
               }),
      m_subscription(container.subscribeToRecord([this] { save(); })) {}

RunSaves::~RunSaves() {
  // Ends the notices before the members go, so save() is not called on a destroyed m_writer, whose
  // destructor still finishes the last submission.
  m_container.unsubscribeFromRecord(m_subscription);
}

std::optional<QString> RunSaves::restore() {
  const FileContents contents = readDataFile(path(), static_cast<qint64>(kMaxRunRecordBytes));
  if (std::holds_alternative<std::monostate>(contents)) {
    return std::nullopt;
  }
  QString reason;
  bool ended = false;
  if (const auto* problem = std::get_if<FileProblem>(&contents)) {
    reason = problem->detail;
  } else {
    const QByteArray& text = std::get<QByteArray>(contents);
    try {
      m_container.resume(readRunRecord(std::string_view(text.constData(), text.size())),
                         StateContainer::EndedRun::refuse);
      return std::nullopt;
    } catch (const EndedRunRecord& error) {
      reason = QString::fromUtf8(error.what());
      ended = true;
    } catch (const RunRecordError& error) {
      reason = QString::fromUtf8(error.what());
    }
  }
  const std::optional<QString> aside = moveAside(path(), QStringLiteral("damaged"));
  qWarning().noquote() << QStringLiteral("saikoro: the saved run %1 could not be restored (%2); %3")
                              .arg(path(), reason,
                                   aside ? QStringLiteral("moved to %1").arg(*aside)
                                         : QStringLiteral("it could not be moved aside"));
  const QString where = QFileInfo(aside.value_or(path())).fileName();
  if (ended) {
    return tr("⚠️ 保存されたランはもう終わっていました（%1 に退避）")
        .arg(where);
  }
  return tr("⚠️ 保存されたランを復元できませんでした（%1 に退避）")
      .arg(where);
}

void RunSaves::save() {
  if (!m_container.hasRunInProgress()) {
    m_writer.submit(std::nullopt);
    return;
  }
  const std::string text = writeRunRecord(*m_container.record());
  // The last save that fits stays: the reader would refuse a larger one.
  if (text.size() > kMaxRunRecordBytes) {
    reportFailure(
        FileProblem{FileProblem::Kind::tooLarge,
                    QStringLiteral("the run's record is over %1 bytes").arg(kMaxRunRecordBytes)});
    return;
  }
  m_writer.submit(QByteArray::fromStdString(text));
}

void RunSaves::reportFailure(const FileProblem& why) {
  qWarning().noquote()
      << QStringLiteral("saikoro: cannot save the run to %1: %2").arg(path(), why.detail);
  if (m_failureReported) {
    return;
  }
  m_failureReported = true;
  emit problem(
      tr("⚠️ ランを保存できません（%1）。次の行動で保存し直します")
          .arg(reasonText(why.kind)),
      QStringLiteral("%1: %2").arg(path(), why.detail));
}

}  // namespace saikoro
