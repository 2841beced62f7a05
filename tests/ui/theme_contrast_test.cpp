// Every text the screens draw stands out from its surface: 4.5:1 as WCAG 2
// asks (3:1 for large text), on the theme's surfaces and on the battle
// panels over each background picture.

#include <QDir>
#include <QImage>
#include <QTest>

#include "ui/theme.hpp"

namespace saikoro {

namespace {

// The colour a picture shows on average: the panels lie over all of it.
QColor averageColour(const QString& path) {
  return QImage(path)
      .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .pixelColor(0, 0);
}

}  // namespace

class ThemeContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextStandsOutFromItsSurface_data() {
    QTest::addColumn<QColor>("picture");
    const QDir pictures(QStringLiteral(":/assets/images/backgrounds"));
    const QStringList names = pictures.entryList();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
      QTest::newRow(qPrintable(name)) << averageColour(pictures.filePath(name));
    }
  }

  void everyTextStandsOutFromItsSurface() {
    QFETCH(QColor, picture);
    for (const theme::TextOnSurface& pair : theme::textsOnSurfaces(picture)) {
      const QColor text = theme::layered(pair.text, pair.surface);
      const double ratio = theme::contrastRatio(text, pair.surface);
      const double needed = pair.largeText ? 3.0 : 4.5;
      QVERIFY2(ratio >= needed,
               qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                              .arg(QString::fromUtf8(pair.what), pair.text.name(QColor::HexArgb),
                                   pair.surface.name(), QString::number(ratio, 'f', 2))));
    }
  }

  void theMeasureIsWcags() {
    QCOMPARE(theme::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(theme::contrastRatio(Qt::white, Qt::white), 1.0);
    // #767676 on white is the lightest grey that passes: 4.54:1.
    QCOMPARE(qRound(theme::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::ThemeContrastTest)
#include "theme_contrast_test.moc"
