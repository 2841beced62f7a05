// Every text the screens draw stands out from its surface, in both looks:
// 4.5:1 as WCAG 2 asks (3:1 for large text) in the dark look, 7:1 in the
// high-contrast look, on the theme's surfaces and on the battle panels over
// each background picture. A change of look reaches what is already shown.

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "ui/theme.hpp"
#include "ui/widgets/card.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/icon_label.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/text_label.hpp"

Q_DECLARE_METATYPE(saikoro::theme::Look)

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
  void initTestCase() { theme::applyTo(*qApp); }
  void cleanup() { theme::showLook(theme::Look::standard); }

  void everyTextStandsOutFromItsSurface_data() {
    QTest::addColumn<theme::Look>("look");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<double>("needed");
    QTest::addColumn<double>("neededLarge");
    const QDir pictures(QStringLiteral(":/assets/images/backgrounds"));
    const QStringList names = pictures.entryList();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
      const QColor picture = averageColour(pictures.filePath(name));
      QTest::addRow("dark, %s", qPrintable(name)) << theme::Look::standard << picture << 4.5 << 3.0;
      QTest::addRow("high contrast, %s", qPrintable(name))
          << theme::Look::highContrast << picture << 7.0 << 7.0;
    }
  }

  void everyTextStandsOutFromItsSurface() {
    QFETCH(theme::Look, look);
    QFETCH(QColor, picture);
    QFETCH(double, needed);
    QFETCH(double, neededLarge);
    theme::showLook(look);
    QStringList faint;
    for (const theme::TextOnSurface& pair : theme::textsOnSurfaces(picture)) {
      const QColor text = theme::layered(pair.text, pair.surface);
      const double ratio = theme::contrastRatio(text, pair.surface);
      if (ratio < (pair.largeText ? neededLarge : needed)) {
        faint << QStringLiteral("%1: %2 on %3 is %4:1")
                     .arg(QString::fromUtf8(pair.what), pair.text.name(QColor::HexArgb),
                          pair.surface.name(), QString::number(ratio, 'f', 2));
      }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
  }

  void theMeasureIsWcags() {
    QCOMPARE(theme::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(theme::contrastRatio(Qt::white, Qt::white), 1.0);
    // #767676 on white is the lightest grey that passes: 4.54:1.
    QCOMPARE(qRound(theme::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
  }

  // What is already built takes the new look's colours: a text's colour,
  // a button's fill, a card's surface, an icon, a button the style draws,
  // and the application's palette.
  void aChangeOfLookReachesWhatIsShown() {
    std::unique_ptr<EmojiLabel> grey(
        makeTextLabel(QStringLiteral("メモ"), 14, false, theme::greyTextColor()));
    EmojiButton button(QStringLiteral("購入"));
    button.setTint(theme::filled(theme::Accent::red));
    Card card;
    IconLabel icon;
    icon.showIcon(icons::play(theme::bright(theme::Accent::cyan)), 24);
    const auto iconCentre = [&icon] { return icon.pixmap().toImage().pixelColor(12, 12); };
    QPushButton plain;
    plain.resize(80, 30);
    const auto plainTopAndMiddle = [&plain] {
      const QImage drawn = plain.grab().toImage();
      return std::pair(drawn.pixelColor(40, 1), drawn.pixelColor(40, 15));
    };
    QVERIFY(plainTopAndMiddle().first != QColor(Qt::white));
    QCOMPARE(iconCentre(), theme::bright(theme::Accent::cyan).now());
    const QColor darkGrey = grey->palette().color(QPalette::WindowText);
    const QColor darkTint = *button.tint();
    const QColor darkCard = card.fillColor();
    const QColor darkIcon = iconCentre();

    theme::showLook(theme::Look::highContrast);
    QCOMPARE(theme::look(), theme::Look::highContrast);
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(grey->palette().color(QPalette::WindowText), theme::greyTextColor().now());
    QVERIFY(grey->palette().color(QPalette::WindowText) != darkGrey);
    QVERIFY(*button.tint() != darkTint);
    QCOMPARE(card.fillColor(), QColor(Qt::black));
    QCOMPARE(iconCentre(), theme::bright(theme::Accent::cyan).now());
    QVERIFY(iconCentre() != darkIcon);
    // Its border all round, on the look's black.
    QCOMPARE(plainTopAndMiddle(), std::pair(QColor(Qt::white), QColor(Qt::black)));

    theme::showLook(theme::Look::standard);
    QCOMPARE(grey->palette().color(QPalette::WindowText), darkGrey);
    QCOMPARE(*button.tint(), darkTint);
    QCOMPARE(card.fillColor(), darkCard);
    QVERIFY(plainTopAndMiddle().first != QColor(Qt::white));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::ThemeContrastTest)
#include "theme_contrast_test.moc"
