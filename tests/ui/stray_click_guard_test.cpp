// The second click of a double-click acts only where the first one landed.

#include "ui/widgets/stray_click_guard.hpp"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace saikoro {

namespace {

// Counts the presses that reach it, a double-click's second press included
// (a widget takes a double-click as a press unless it says otherwise).
class PressCounter : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++presses;
    event->accept();
  }
};

void send(QWidget* target, QEvent::Type type) {
  const QPoint at = target->rect().center();
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// The events of a double-click: the first click on `first`, the second on
// `second` (the same widget, unless something new now lies under the
// pointer).
void doubleClick(QWidget* first, QWidget* second) {
  send(first, QEvent::MouseButtonPress);
  send(first, QEvent::MouseButtonRelease);
  send(second, QEvent::MouseButtonDblClick);
  send(second, QEvent::MouseButtonRelease);
}

}  // namespace

class StrayClickGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void secondClickOnAWidgetThatTookNoPressIsDropped() {
    QPushButton before;
    QWidget guarded;
    auto* after = new QPushButton(&guarded);
    new StrayClickGuard(&guarded);
    QSignalSpy beforeClicks(&before, &QPushButton::clicked);
    QSignalSpy afterClicks(after, &QPushButton::clicked);

    doubleClick(&before, after);

    QCOMPARE(beforeClicks.count(), 1);
    QCOMPARE(afterClicks.count(), 0);
  }

  void doubleClickOnOneButtonClicksItTwice() {
    QWidget guarded;
    auto* button = new QPushButton(&guarded);
    new StrayClickGuard(&guarded);
    QSignalSpy clicks(button, &QPushButton::clicked);

    doubleClick(button, button);

    QCOMPARE(clicks.count(), 2);
  }

  // A label lets the press through to the widget under it; the second
  // click, landing on the label again, reaches that widget too.
  void pressLetThroughByAChildCountsForItsParent() {
    QWidget guarded;
    auto* counter = new PressCounter;
    auto* label = new QLabel(QStringLiteral("text"), counter);
    new QVBoxLayout(&guarded);
    guarded.layout()->addWidget(counter);
    new StrayClickGuard(&guarded);

    doubleClick(label, label);

    QCOMPARE(counter->presses, 2);
  }

  void widgetsOutsideTheGuardedOneAreLeftAlone() {
    QPushButton elsewhere;
    QWidget guarded;
    new StrayClickGuard(&guarded);
    QSignalSpy clicks(&elsewhere, &QPushButton::clicked);

    send(&elsewhere, QEvent::MouseButtonDblClick);
    send(&elsewhere, QEvent::MouseButtonRelease);

    QCOMPARE(clicks.count(), 1);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::StrayClickGuardTest)
#include "stray_click_guard_test.moc"
