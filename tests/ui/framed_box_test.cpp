// The rounded, bordered box of the panels: its frame is drawn once per size
// and kept, and must follow every change of size and of the theme's look.

#include "ui/widgets/framed_box.hpp"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace saikoro {

class FramedBoxTest : public QObject {
  Q_OBJECT

  static const Frame& frame() {
    static const Frame opaque{.fill = theme::Colour([] { return QColor(Qt::black); }),
                              .border = theme::Colour([] { return QColor(Qt::white); }),
                              .borderWidth = 2};
    return opaque;
  }

  // Whether the box is drawn at its whole size: the border along the middle
  // of each edge, the fill inside, the rounded corners clear.
  static bool framesItsWholeSize(FramedBox& box) {
    const QImage shot = box.grab().toImage();
    const int right = box.width() - 1;
    const int bottom = box.height() - 1;
    const auto white = [&](int x, int y) { return shot.pixelColor(x, y) == QColor(Qt::white); };
    return white(box.width() / 2, 0) && white(box.width() / 2, bottom) &&
           white(0, box.height() / 2) && white(right, box.height() / 2) &&
           shot.pixelColor(box.width() / 2, box.height() / 2) == QColor(Qt::black) &&
           shot.pixelColor(right, bottom).alpha() == 0;
  }

 private slots:
  // The look is the application's: its theme holds it.
  void initTestCase() { theme::applyTo(*qApp); }

  void theFrameFollowsTheSize() {
    FramedBox box(new QWidget, frame());
    box.setAttribute(Qt::WA_TranslucentBackground);
    for (const QSize size : {QSize(120, 80), QSize(300, 60), QSize(90, 200)}) {
      box.resize(size);
      QVERIFY2(framesItsWholeSize(box),
               qPrintable(QStringLiteral("at %1 x %2").arg(size.width()).arg(size.height())));
    }
  }

  void theFrameFollowsTheLook() {
    FramedBox box(
        new QWidget,
        Frame{.fill = theme::cardColor(), .border = theme::outlineColor(), .borderWidth = 2});
    box.resize(120, 80);
    const auto centre = [&box] { return box.grab().toImage().pixelColor(60, 40); };
    QCOMPARE(centre(), theme::cardColor().now());
    theme::showLook(theme::Look::highContrast);
    const QColor shown = centre();
    const QColor edge = box.grab().toImage().pixelColor(60, 0);
    theme::showLook(theme::Look::standard);
    QCOMPARE(shown, QColor(Qt::black));
    QCOMPARE(edge, QColor(Qt::white));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::FramedBoxTest)
#include "framed_box_test.moc"
