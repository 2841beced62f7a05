// Start-up work deferred until the game's window has drawn its first frame.

#include "ui/first_frame.hpp"

#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>

namespace saikoro {

namespace {

// A screen that covers its whole window and remembers whether it was drawn.
class CoveringScreen : public QWidget {
 public:
  explicit CoveringScreen(QWidget* window) : QWidget(window) {
    // Tells Qt that this child paints all its pixels, so the window behind it may get no paint
    // event of its own. The first frame must be noticed even then.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
  }
  bool painted = false;

 protected:
  void paintEvent(QPaintEvent*) override { painted = true; }
};

}  // namespace

// Registers a counting callback on a window, then runs the event loop through hidden, shown and
// destroyed states to see when the callback fires.
class FirstFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void runsOnceAfterTheFirstFrameOfACoveredWindow() {
    QWidget window;
    window.resize(200, 300);
    auto* screen = new CoveringScreen(&window);
    screen->setGeometry(window.rect());
    int calls = 0;
    bool drawnBeforeTheCall = false;
    afterFirstFrame(window, [&] {
      ++calls;
      // Copies the flag at the moment of the call, since checking it later couldn't tell which
      // came first.
      drawnBeforeTheCall = screen->painted;
    });

    // Gives work that was merely queued, without waiting for a frame, its chance to run too early.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);  // nothing drawn while hidden

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(calls, 1);
    QVERIFY(drawnBeforeTheCall);

    // Clearing the flag proves that repaint draws a second frame, which must not bring a second
    // call.
    screen->painted = false;
    screen->repaint();
    QVERIFY(screen->painted);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
  }

  void otherWindowsDrawingDoesNotCount() {
    QWidget window;
    QWidget other;
    int calls = 0;
    afterFirstFrame(window, [&] { ++calls; });

    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(calls, 1);
  }

  void nothingRunsForAWindowClosedBeforeItsFirstFrame() {
    // Declared before the window so that the counter outlives it and a late call would still be
    // counted.
    int calls = 0;
    auto window = std::make_unique<QWidget>();
    afterFirstFrame(*window, [&] { ++calls; });
    window.reset();

    // Another window's frame and a further pass of the event loop would bring out a callback that
    // survived its own window.
    QWidget next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    next.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::FirstFrameTest)
#include "first_frame_test.moc"
