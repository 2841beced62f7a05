// The background picture of each view: packaged, scaled to cover, and a
// plain dark fill when a picture is missing.

#include "ui/widgets/background.hpp"

#include <QFile>
#include <QImage>
#include <QTest>

// Checks which picture each view state maps to, how that picture is cropped to fill an area, and
// what the widget paints. The first two tests are driven by tables: a function ending in _data
// fills rows, and its namesake runs once for each row, calling static functions of Background
// without building a widget. The last two build a widget, size it and read pixels from a grabbed
// image.
Q_DECLARE_METATYPE(saikoro::ViewState)

namespace saikoro {

class BackgroundTest : public QObject {
  Q_OBJECT

 private slots:
  void everyViewHasAPackagedPicture_data() {
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<QString>("path");
    const QString dir = QStringLiteral(":/assets/images/backgrounds/");
    QTest::newRow("battle") << ViewState::battle << dir + "battle_bg.png";
    // The reward and run-end views share the battle picture, so replacing that one file changes
    // three views.
    QTest::newRow("reward") << ViewState::reward << dir + "battle_bg.png";
    QTest::newRow("shop") << ViewState::shop << dir + "shop_bg.png";
    QTest::newRow("event") << ViewState::event << dir + "event_bg.png";
    QTest::newRow("bossPrep") << ViewState::bossPrep << dir + "boss_prep_bg.png";
    QTest::newRow("runEnd") << ViewState::runEnd << dir + "battle_bg.png";
  }

  void everyViewHasAPackagedPicture() {
    QFETCH(ViewState, view);
    QFETCH(QString, path);
    QCOMPARE(Background::picturePathFor(view), path);
    QVERIFY2(!QImage(path).isNull(), qPrintable(path + " is not packaged"));
  }

  void coverScalingCropsTheOverflowEvenly_data() {
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QRectF>("source");
    // The scale is the larger of the two side ratios: max(100/1000, 100/500) = 0.2. The area then
    // needs 100/0.2 = 500 source pixels each way, and the 500 spare columns are split, giving x =
    // 250.
    QTest::newRow("wide picture, tall area: sides cropped")
        << QSizeF(1000, 500) << QSizeF(100, 100) << QRectF(250, 0, 500, 500);
    QTest::newRow("tall picture, wide area: top and bottom cropped")
        << QSizeF(400, 1000) << QSizeF(200, 100) << QRectF(0, 400, 400, 200);
    QTest::newRow("same shape: all of it")
        << QSizeF(600, 900) << QSizeF(520, 780) << QRectF(0, 0, 600, 900);
    // Enlarging follows the same rule: scale max(4, 2) = 4, so a 100 by 50 strip is used, starting
    // at (100 - 50) / 2 = 25.
    QTest::newRow("area larger than the picture")
        << QSizeF(100, 100) << QSizeF(400, 200) << QRectF(0, 25, 100, 50);
  }

  void coverScalingCropsTheOverflowEvenly() {
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, area);
    QFETCH(QRectF, source);
    QCOMPARE(Background::coverSourceRect(picture, area), source);
  }

  void pictureCoversTheWholeWidget() {
    Background background(ViewState::shop);
    background.resize(300, 700);
    const QImage shot = background.grab().toImage();
    const QImage picture(Background::picturePathFor(ViewState::shop));
    // The middle pixel of the widget shows the middle of the picture.
    const QColor shown = shot.pixelColor(150, 350);
    const QColor expected = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    // Scaling blends neighbouring pixels, so each colour channel may differ by up to 23 instead of
    // having to match exactly.
    QVERIFY(qAbs(shown.red() - expected.red()) < 24);
    QVERIFY(qAbs(shown.green() - expected.green()) < 24);
    QVERIFY(qAbs(shown.blue() - expected.blue()) < 24);
  }

  void missingPictureLeavesADarkFillAndAConsoleLine() {
    Background background(ViewState::battle);
    background.resize(40, 40);
    // The expectation must be set before the call that warns, and the test fails if that exact
    // text never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         "cannot load picture :/assets/images/backgrounds/missing.png");
    background.showPicture(QStringLiteral(":/assets/images/backgrounds/missing.png"));
    const QImage shot = background.grab().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(20, 20), QPoint(39, 39)}) {
      QVERIFY(shot.pixelColor(p).lightness() < 32);
    }
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::BackgroundTest)
#include "background_test.moc"
