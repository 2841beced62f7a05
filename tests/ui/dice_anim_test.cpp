// The die display: its resting poses, and when a redraw spins it.

#include "ui/widgets/dice_anim.hpp"

#include <QTest>
#include <numbers>

#include "ui/settings/animation_pace.hpp"

namespace saikoro {

class DiceAnimTest : public QObject {
  Q_OBJECT

 private:
  AnimationPace m_pace;

  // Runs the event loop until the spin ends; false means the wait timed out, so callers verify the
  // result.
  static bool settle(DiceAnim& die) {
    return QTest::qWaitFor([&] { return !die.isSpinning(); });
  }

 private slots:
  void init() { m_pace = AnimationPace{}; }

  void posesAtTheEnds() {
    QCOMPARE(DiceAnim::scaleAt(0), 0.9);
    QCOMPARE(DiceAnim::turnAt(0), 0.9 * std::numbers::pi);
    QCOMPARE(DiceAnim::scaleAt(1), 1.15);
    QCOMPARE(DiceAnim::turnAt(1), 0.0);
  }

  void scaleOvershootsBeforeSettling() {
    qreal peak = 0;
    // Samples progress in steps of 0.01. The curve ends at 1.15, so a peak above 1.16 must lie
    // before the end.
    for (int i = 0; i <= 100; ++i) {
      peak = std::max(peak, DiceAnim::scaleAt(i / 100.0));
    }
    QVERIFY(peak > 1.16);
  }

  void firstInputsRestTurnedAtTheStart() {
    DiceAnim die(m_pace);
    die.setInputs(std::nullopt, 0);
    QCOMPARE(die.text(), QStringLiteral("—"));
    QVERIFY(!die.isSpinning());
    QCOMPARE(die.progress(), 0.0);
  }

  void aRepeatedFaceSpinsWhenTheRollCountChanges() {
    DiceAnim die(m_pace);
    die.setInputs(std::nullopt, 0);
    die.setInputs(4, 1);
    QVERIFY(die.isSpinning());
    QCOMPARE(die.text(), QStringLiteral("4"));
    QVERIFY(settle(die));
    QCOMPARE(die.progress(), 1.0);

    die.setInputs(4, 1);  // a redraw that changed nothing of the die
    QVERIFY(!die.isSpinning());
    QCOMPARE(die.progress(), 1.0);

    die.setInputs(4, 2);
    QVERIFY(die.isSpinning());
    QVERIFY(die.progress() < 1.0);
  }

  void aNewFaceAloneSpins() {
    DiceAnim die(m_pace);
    die.setInputs(3, 5);
    die.setInputs(6, 5);
    QVERIFY(die.isSpinning());
    QCOMPARE(die.text(), QStringLiteral("6"));
  }

  void atInstantSpeedANewRollShowsAtRestAtOnce() {
    m_pace.speed = AnimationSpeed::instant;
    DiceAnim die(m_pace);
    die.setInputs(std::nullopt, 0);
    die.setInputs(5, 1);
    QVERIFY(!die.isSpinning());
    QCOMPARE(die.progress(), 1.0);
    QCOMPARE(die.text(), QStringLiteral("5"));

    m_pace.speed = AnimationSpeed::fast;
    die.setInputs(2, 2);
    QVERIFY(die.isSpinning());
    QVERIFY(settle(die));
  }

  void unchangedInputsLeaveASpinRunning() {
    DiceAnim die(m_pace);
    die.setInputs(std::nullopt, 0);
    die.setInputs(2, 1);
    QVERIFY(QTest::qWaitFor([&] { return die.progress() > 0.2; }));
    const qreal before = die.progress();
    die.setInputs(2, 1);
    QVERIFY(die.isSpinning());
    QVERIFY(die.progress() >= before);

    die.setInputs(5, 2);  // a new roll mid-spin starts it over
    QCOMPARE(die.progress(), 0.0);
    QVERIFY(die.isSpinning());
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::DiceAnimTest)
#include "dice_anim_test.moc"
