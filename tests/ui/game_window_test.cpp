#include "ui/game_window.hpp"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/state_container.hpp"
#include "test_language.hpp"
#include "ui/game_services.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The offscreen screen (800 x 600) is lower than the window's default
  // height: the window keeps its width and takes the screen's height.
  void aLowScreenShortensTheWindow() {
    StateContainer container;
    const QTemporaryDir folder;
    GameSettings settings(folder.filePath(QStringLiteral("settings.conf")));
    GameServices services{.container = container, .language = testLanguage().shown()};
    const auto window = createGameWindow(services, settings);
    const QSize room = window->screen()->availableGeometry().size();
    QVERIFY(window->height() > room.height());
    const int width = window->width();

    fitToScreen(*window);

    QCOMPARE(window->height(), room.height());
    QCOMPARE(window->width(), width);
  }

  // The window's size and place were lost at every launch.
  void theWindowOpensWhereItLastClosed() {
    StateContainer container;
    GameServices services{.container = container, .language = testLanguage().shown()};
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.conf"));
    {
      GameSettings settings(path);
      settings.setWindowPlace({20, 30, 450, 640});
      const auto window = createGameWindow(services, settings);
      QCOMPARE(window->size(), QSize(450, 640));
      QCOMPARE(window->pos(), QPoint(20, 30));
      window->show();
      window->resize(480, 690);
      window->move(40, 50);
      QVERIFY(QTest::qWaitForWindowExposed(window.get()));
      window->close();
    }
    GameSettings next(path);
    QVERIFY(!next.restore());
    const auto window = createGameWindow(services, next);
    QCOMPARE(window->size(), QSize(480, 690));
    QCOMPARE(window->pos(), QPoint(40, 50));
  }

  // A place kept from a larger screen comes back onto this one.
  void aPlaceOffTheScreenComesBackOntoIt() {
    StateContainer container;
    const QTemporaryDir folder;
    GameSettings settings(folder.filePath(QStringLiteral("settings.conf")));
    settings.setWindowPlace({5000, -4000, 450, 640});
    GameServices services{.container = container, .language = testLanguage().shown()};
    const auto window = createGameWindow(services, settings);
    fitToScreen(*window);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QCOMPARE(window->size(), QSize(450, 640));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::GameWindowTest)
#include "game_window_test.moc"
