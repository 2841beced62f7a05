#include "ui/game_window.hpp"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/state_container.hpp"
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
    const auto window = createGameWindow(container, settings);
    const QSize room = window->screen()->availableGeometry().size();
    QVERIFY(window->height() > room.height());
    const int width = window->width();

    fitToScreen(*window);

    QCOMPARE(window->height(), room.height());
    QCOMPARE(window->width(), width);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::GameWindowTest)
#include "game_window_test.moc"
