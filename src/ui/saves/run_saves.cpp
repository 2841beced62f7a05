#include "ui/saves/run_saves.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include "app/record/run_record.hpp"
#include "app/scenario/replay_tool.hpp"
#include "ui/saves/data_files.hpp"

namespace saikoro {

RunSaves::RunSaves(StateContainer& container, const QString& folder, QObject* parent)
    : QObject(parent),
      m_container(container),
      m_writer(QDir(folder).filePath(QStringLiteral("run.json")),
               [this](const QString& problem) {
                 QMetaObject::invokeMethod(
                     this, [this, problem] { reportFailure(problem); }, Qt::QueuedConnection);
               }),
      m_subscription(container.subscribeToRecord([this] { save(); })) {}

RunSaves::~RunSaves() {
  m_container.unsubscribeFromRecord(m_subscription);
}

std::optional<QString> RunSaves::restore() {
  QFile file(path());
  if (!file.exists()) {
    return std::nullopt;
  }
  QString reason;
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
  } else {
    // A save is a record of one run: far below a script's size limit.
    const QByteArray text = file.read(static_cast<qint64>(kMaxScriptBytes) + 1);
    file.close();
    if (text.size() > static_cast<qsizetype>(kMaxScriptBytes)) {
      reason = QStringLiteral("larger than any run's record");
    } else {
      try {
        m_container.resume(readRunRecord(std::string_view(text.constData(), text.size())));
        return std::nullopt;
      } catch (const RunRecordError& error) {
        reason = QString::fromUtf8(error.what());
      }
    }
  }
  const std::optional<QString> aside = moveAside(path(), QStringLiteral("damaged"));
  qWarning().noquote() << QStringLiteral("saikoro: the saved run %1 could not be restored (%2); %3")
                              .arg(path(), reason,
                                   aside ? QStringLiteral("moved to %1").arg(*aside)
                                         : QStringLiteral("it could not be moved aside"));
  const QString where = aside ? QFileInfo(*aside).fileName() : path();
  return tr("⚠️ 保存されたランを復元できませんでした（%1 に退避）")
      .arg(where);
}

void RunSaves::save() {
  if (!m_container.hasRunInProgress()) {
    m_writer.submit(std::nullopt);
    return;
  }
  m_writer.submit(QByteArray::fromStdString(writeRunRecord(*m_container.record())));
}

void RunSaves::reportFailure(const QString& why) {
  qWarning().noquote() << QStringLiteral("saikoro: cannot save the run to %1: %2").arg(path(), why);
  if (m_failureReported) {
    return;
  }
  m_failureReported = true;
  emit problem(tr("⚠️ ランを保存できません（%1）。セーブなしで続けます")
                   .arg(why));
}

}  // namespace saikoro
