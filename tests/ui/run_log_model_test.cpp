// The log list's model: newest entry first, only the added rows announced,
// and a log that does not continue the one shown shown anew.

#include "ui/widgets/run_log_model.hpp"

#include <QSignalSpy>
#include <QTest>

#include "core/run_log.hpp"
#include "test_language.hpp"

namespace saikoro {

class RunLogModelTest : public QObject {
  Q_OBJECT

 private:
  // A log of rolls of these faces.
  static RunLog logOf(std::initializer_list<int> faces, RunLog log = {}) {
    for (const int face : faces) {
      log = log.appended<LogMessage::roll>(face);
    }
    return log;
  }

 private slots:
  void showsTheNewestEntryFirstWithABullet() {
    RunLogModel model(testLanguage().shown());
    model.setLog(RunLog().appended<LogMessage::bust>().appended<LogMessage::roll>(3));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.line(0), QStringLiteral("• 🎲 ROLL: 3"));
    QCOMPARE(model.data(model.index(1)).toString(),
             QStringLiteral("• 💥 バースト：蓄積が0に戻った"));
  }

  void aLongerLogAnnouncesOnlyItsNewRowsAtTheTop() {
    RunLogModel model(testLanguage().shown());
    const RunLog first = logOf({1, 2, 3});
    model.setLog(first);
    QSignalSpy inserted(&model, &RunLogModel::rowsInserted);
    QSignalSpy reset(&model, &RunLogModel::modelReset);

    model.setLog(logOf({4, 5}, first));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);
    QCOMPARE(model.line(0), QStringLiteral("• 🎲 ROLL: 5"));
    QCOMPARE(model.line(4), QStringLiteral("• 🎲 ROLL: 1"));

    // The same lines again, appended to a copy of the first log: shown anew.
    model.setLog(logOf({4, 6}, first));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.line(0), QStringLiteral("• 🎲 ROLL: 6"));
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
    RunLogModel model(testLanguage().shown());
    model.setLog(logOf({1, 2, 3}));
    QSignalSpy reset(&model, &RunLogModel::modelReset);
    RunLog other;
    for (int i = 0; i < lines; ++i) {
      other = other.appended<LogMessage::foresight>(i);
    }
    model.setLog(other);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), lines);
    QCOMPARE(model.line(0), QStringLiteral("• 🔮 先読み：次の出目は %1").arg(lines - 1));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::RunLogModelTest)
#include "run_log_model_test.moc"
