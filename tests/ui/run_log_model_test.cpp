// The log list's model: newest entry first, only the added rows announced,
// and a log that does not continue the one shown shown anew.

#include "ui/widgets/run_log_model.hpp"

#include <QSignalSpy>
#include <QTest>

#include "core/run_log.hpp"

namespace saikoro {

// Each test gives the model a log and then another, and watches the model's own signals: rows
// inserted when the second continues the first, a reset when it does not.
class RunLogModelTest : public QObject {
  Q_OBJECT

 private:
  // Appending returns a new log and leaves the given one as it was, so two different continuations
  // can be grown from the same start.
  static RunLog logOf(std::initializer_list<const char*> lines, RunLog log = {}) {
    for (const char* line : lines) {
      log = log.appended(line);
    }
    return log;
  }

 private slots:
  void showsTheNewestEntryFirstWithABullet() {
    RunLogModel model;
    model.setLog(logOf({"⚔️ 開始", "🎲 ROLL: 3"}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.line(0), QStringLiteral("• 🎲 ROLL: 3"));
    QCOMPARE(model.data(model.index(1)).toString(), QStringLiteral("• ⚔️ 開始"));
  }

  void aLongerLogAnnouncesOnlyItsNewRowsAtTheTop() {
    RunLogModel model;
    const RunLog first = logOf({"a", "b", "c"});
    model.setLog(first);
    QSignalSpy inserted(&model, &RunLogModel::rowsInserted);
    QSignalSpy reset(&model, &RunLogModel::modelReset);

    model.setLog(logOf({"d", "e"}, first));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
    // The signal's arguments 1 and 2 are the first and last new row: two added entries take rows 0
    // to 1, above the old ones.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
    QCOMPARE(model.line(0), QStringLiteral("• e"));
    QCOMPARE(model.line(4), QStringLiteral("• a"));

    // The same lines again, appended to a copy of the first log: shown anew.
    model.setLog(logOf({"d", "x"}, first));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.line(0), QStringLiteral("• x"));
  }

  // Lengths below, equal to and above the three lines shown first, so that growth alone is not
  // taken for a continuation.
  void anUnrelatedLogIsShownAnew_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("shorter") << 1;
    QTest::newRow("as long") << 3;
    QTest::newRow("longer") << 6;
  }

  void anUnrelatedLogIsShownAnew() {
    QFETCH(int, lines);
    RunLogModel model;
    model.setLog(logOf({"a", "b", "c"}));
    QSignalSpy reset(&model, &RunLogModel::modelReset);
    RunLog other;
    for (int i = 0; i < lines; ++i) {
      other = other.appended("new run " + std::to_string(i));
    }
    model.setLog(other);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), lines);
    // Entries are numbered from 0, so with 6 lines the top row is "new run 5".
    QCOMPARE(model.line(0), QStringLiteral("• new run %1").arg(lines - 1));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::RunLogModelTest)
#include "run_log_model_test.moc"
