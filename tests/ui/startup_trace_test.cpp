// The start-up trace's line, which scripts/startup-time and the package
// check read.

#include "ui/startup_trace.hpp"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace saikoro {

namespace {

// Catches what the start-up trace logs and checks the line's wording, its sum and its silence when
// the category is off. Qt's message handler is a plain function without state, so the lines land
// in this shared list, which each test clears first.
QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext& context, const QString& text) {
  // Messages of other categories are dropped while this handler is installed.
  if (QLatin1String(context.category) == QLatin1String("saikoro.startup")) {
    messages << text;
  }
}

}  // namespace

class StartupTraceTest : public QObject {
  Q_OBJECT

 private slots:
  void countsFromExecInTwoPartsThatAddUp() {
    messages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("saikoro.startup.info=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const StartupTrace trace;
    trace.firstFrameDrawn();
    // Put back before the checks, since a failed one returns at once.
    qInstallMessageHandler(previous);

    QCOMPARE(messages.size(), 1);
    const QRegularExpression line(QStringLiteral(
        "^exec→main (\\d+) ms, main→first frame (\\d+) ms: first frame drawn (\\d+) ms after exec, "
        "with \\d+ ms of CPU$"));
    const QRegularExpressionMatch match = line.match(messages.first());
    QVERIFY2(match.hasMatch(), qPrintable(messages.first()));
    // The printed total must match the printed parts: 10.6 and 20.6 ms rounded apart give 11 + 21
    // = 32, though their sum rounds to 31.
    QCOMPARE(match.captured(1).toInt() + match.captured(2).toInt(), match.captured(3).toInt());
  }

  void staysSilentWithItsCategoryOff() {
    messages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("saikoro.startup.info=false"));
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    StartupTrace().firstFrameDrawn();
    qInstallMessageHandler(previous);
    QVERIFY(messages.isEmpty());
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::StartupTraceTest)
#include "startup_trace_test.moc"
