// The stack of screens: open over, close, close to the first, replace, and
// the back control.

#include "ui/widgets/screen_stack.hpp"

#include <QPointer>
#include <QTest>

#include "ui/settings/animation_pace.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

class ScreenStackTest : public QObject {
  Q_OBJECT

 private:
  AnimationPace m_pace;
  std::unique_ptr<ScreenStack> m_stack;

  // Made without a parent: open() or replace() takes it over, and the tests expect the stack to
  // delete it after it leaves.
  Screen* screen(const QString& name) {
    auto* s = new Screen(name);
    s->setObjectName(name);
    return s;
  }

  QStringList names() const {
    QStringList list;
    for (int i = 0; i < m_stack->count(); ++i) {
      list << m_stack->at(i)->objectName();
    }
    return list;
  }

  // Reads the button's own flag, so it also answers for a covered screen.
  static bool backVisible(Screen* s) { return !s->findChild<QWidget*>("backButton")->isHidden(); }

  // Searches the child widgets, so it also finds leaving screens that names() no longer lists.
  QList<Screen*> visibleScreens() const {
    QList<Screen*> shown;
    for (Screen* s : m_stack->findChildren<Screen*>()) {
      if (s->isVisible()) {
        shown << s;
      }
    }
    return shown;
  }

 private slots:
  void init() {
    m_stack = std::make_unique<ScreenStack>(m_pace);
    m_stack->resize(400, 600);
    m_stack->show();
    m_stack->open(screen("first"));
  }
  void cleanup() { m_stack.reset(); }

  void backControlShowsOnlyOverAnotherScreen() {
    QVERIFY(!backVisible(m_stack->top()));
    m_stack->open(screen("second"));
    QVERIFY(!backVisible(m_stack->at(0)));
    QVERIFY(backVisible(m_stack->at(1)));
  }

  void backControlClosesTheTopScreen() {
    Screen* second = screen("second");
    m_stack->open(second);
    QTest::mouseClick(second->findChild<QWidget*>("backButton"), Qt::LeftButton);
    QCOMPARE(names(), QStringList{"first"});
  }

  void closeRevealsTheScreenBeneathAndKeepsTheLastOne() {
    // QPointer turns null when the screen is deleted, which lets the test watch for that.
    QPointer<Screen> second = screen("second");
    m_stack->open(second);
    m_stack->completeTransition();
    QCOMPARE(visibleScreens(), QList<Screen*>{second});

    m_stack->close();
    QCOMPARE(names(), QStringList{"first"});
    QTRY_VERIFY(second.isNull());
    QCOMPARE(visibleScreens(), QList<Screen*>{m_stack->top()});
    QCOMPARE(m_stack->top()->geometry(), m_stack->rect());

    // Closing the last screen must change nothing.
    m_stack->close();
    QCOMPARE(names(), QStringList{"first"});
  }

  void closeToFirstRemovesEveryScreenAboveTheFirst() {
    QPointer<Screen> second = screen("second");
    QPointer<Screen> third = screen("third");
    m_stack->open(second);
    m_stack->open(third);
    m_stack->closeToFirst();

    QCOMPARE(names(), QStringList{"first"});
    QVERIFY(m_stack->top()->isEnabled());
    QVERIFY(!backVisible(m_stack->top()));
    m_stack->completeTransition();
    QTRY_VERIFY(second.isNull() && third.isNull());
    QCOMPARE(visibleScreens(), QList<Screen*>{m_stack->top()});
  }

  void replaceRemovesTheTopScreenOnceTheNewOneIsInPlace() {
    QPointer<Screen> second = screen("second");
    m_stack->open(second);
    m_stack->completeTransition();
    m_stack->replace(screen("third"));

    QCOMPARE(names(), (QStringList{"first", "third"}));
    QVERIFY(!second.isNull());  // still beneath while the new one slides in
    m_stack->completeTransition();
    QTRY_VERIFY(second.isNull());
    QVERIFY(backVisible(m_stack->top()));
    QCOMPARE(visibleScreens(), QList<Screen*>{m_stack->top()});
  }

  // Screens still drawn during a slide, covered or leaving, take no input.
  void onlyTheTopScreenIsEnabled() {
    Screen* first = m_stack->top();
    QPointer<Screen> second = screen("second");
    m_stack->open(second);
    QVERIFY(!first->isEnabled());
    QVERIFY(second->isEnabled());

    m_stack->close();
    QVERIFY(first->isEnabled());
    QVERIFY(!second->isEnabled());

    Screen* third = screen("third");
    m_stack->replace(third);
    QVERIFY(!first->isEnabled());
    QVERIFY(third->isEnabled());
  }

  // Each move begins while the slide before it is unfinished; "third" opens and closes again,
  // which leaves "first" and "second".
  void aMoveDuringATransitionFinishesItFirst() {
    m_stack->open(screen("second"));
    m_stack->open(screen("third"));
    m_stack->close();
    m_stack->completeTransition();
    QCOMPARE(names(), (QStringList{"first", "second"}));
    QCOMPARE(m_stack->top()->geometry(), m_stack->rect());
    QTRY_COMPARE(visibleScreens(), QList<Screen*>{m_stack->top()});
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::ScreenStackTest)
#include "screen_stack_test.moc"
