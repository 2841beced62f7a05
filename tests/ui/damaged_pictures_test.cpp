// Packaged pictures that are damaged (a file that is no picture, a picture
// cut short): the enemy picture shows its placeholder and the background
// its dark fill, each tells the console, and the battle goes on. The
// damaged files are packaged for this test only, under ":/damaged/".

#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include "battle_view_fixture.hpp"
#include "ui/screens/battle/enemy_picture.hpp"
#include "ui/widgets/background.hpp"

namespace saikoro {

class DamagedPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { m_battle = std::make_unique<BattleHarness>(); }
  void cleanup() { m_battle.reset(); }

  void enemyPictureShowsItsPlaceholderAndTheBattleGoesOn_data() { damagedFiles(); }

  void enemyPictureShowsItsPlaceholderAndTheBattleGoesOn() {
    QFETCH(QString, file);
    m_battle->draws({3});  // the normal die's face 4
    m_battle->open();
    auto* picture = m_battle->find<EnemyPicture>("enemyPicture");
    const QString path = QStringLiteral("damaged/") + file;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("画像読み込みエラー: ") + path));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^エラー詳細: .+")));
    picture->showAsset(path);

    QVERIFY(!picture->isLoaded());
    QCOMPARE(picture->errorText(), QStringLiteral("画像未読込: ") + path);
    QVERIFY(m_battle->find("enemyPictureError")->isVisibleTo(&m_battle->window));

    auto* roll = m_battle->find<QAbstractButton>("rollButton");
    BattleHarness::tap(roll);
    QTRY_COMPARE(m_battle->state().battle.accumulatedDamage, 4);
    QTRY_VERIFY(roll->isEnabled());
  }

  void backgroundShowsItsDarkFill_data() { damagedFiles(); }

  void backgroundShowsItsDarkFill() {
    QFETCH(QString, file);
    Background background(ViewState::battle);
    background.resize(40, 40);
    const QString path = QStringLiteral(":/damaged/") + file;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("cannot load picture ") + path));
    background.showPicture(path);
    const QImage shot = background.grab().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(20, 20), QPoint(39, 39)}) {
      QVERIFY(shot.pixelColor(p).lightness() < 32);
    }
  }

 private:
  static void damagedFiles() {
    QTest::addColumn<QString>("file");
    QTest::newRow("not a picture") << QStringLiteral("not_a_picture.png");
    QTest::newRow("cut short") << QStringLiteral("truncated.png");
  }

  std::unique_ptr<BattleHarness> m_battle;
};

}  // namespace saikoro

QTEST_MAIN(saikoro::DamagedPicturesTest)
#include "damaged_pictures_test.moc"
