// The scrolling column follows the keyboard's focus, but not the focus that
// leaves a control the game just disabled or hid.

#include "ui/widgets/scrolling_column.hpp"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace saikoro {

class ScrollingColumnTest : public QObject {
  Q_OBJECT

 private:
  // A short column: a button at the top and one far below it.
  struct Column {
    ScrollingColumn column;
    QPushButton* top = new QPushButton(QStringLiteral("top"));
    QPushButton* below = new QPushButton(QStringLiteral("below"));

    Column() {
      auto* filler = new QWidget;
      filler->setFixedHeight(1000);
      column.addWidget(top);
      column.addWidget(filler);
      column.addWidget(below);
      column.resize(300, 200);
      column.show();
      QApplication::setActiveWindow(&column);
      top->setFocus();
    }

    int scrolled() const { return column.verticalScrollBar()->value(); }
  };

 private slots:
  void disabledControlHandsItsFocusOnWhereTheColumnStands() {
    Column c;
    QVERIFY(QTest::qWaitForWindowActive(&c.column));
    QVERIFY(c.top->hasFocus());

    c.top->setEnabled(false);

    QVERIFY(c.below->hasFocus());
    QCOMPARE(c.scrolled(), 0);
  }

  void hiddenControlHandsItsFocusOnWhereTheColumnStands() {
    Column c;
    QVERIFY(QTest::qWaitForWindowActive(&c.column));

    c.top->hide();

    QVERIFY(c.below->hasFocus());
    QCOMPARE(c.scrolled(), 0);
  }

  void tabScrollsToTheControlItFocuses() {
    Column c;
    QVERIFY(QTest::qWaitForWindowActive(&c.column));

    QTest::keyClick(c.top, Qt::Key_Tab);

    QVERIFY(c.below->hasFocus());
    QVERIFY(c.scrolled() > 0);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::ScrollingColumnTest)
#include "scrolling_column_test.moc"
