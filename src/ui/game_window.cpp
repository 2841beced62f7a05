#include "ui/game_window.hpp"

#include <QDirIterator>
#include <QIcon>
#include <QScreen>
#include <QtDebug>

#include "ui/first_frame.hpp"
#include "ui/input/keyboard_shortcuts.hpp"
#include "ui/screens/preset_screen.hpp"
#include "ui/screens/settings_dialog.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {

namespace {

constexpr QSize kDefaultSize(520, 900);
constexpr QSize kMinimumSize(400, 600);

// Every packaged size of the game's icon, so the desktop picks the best one.
QIcon gameIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/assets/images/icon"), {QStringLiteral("*.png")});
  while (files.hasNext()) {
    icon.addFile(files.next());
  }
  if (icon.isNull()) {
    qWarning("cannot load the game icon from :/assets/images/icon");
  }
  return icon;
}

// Before the window is shown, the state takes effect as it shows.
void setFullScreen(QWidget& window, bool fullscreen) {
  const Qt::WindowStates state = window.windowState();
  window.setWindowState(fullscreen ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
}

}  // namespace

std::unique_ptr<ScreenStack> createGameWindow(StateContainer& container, GameSettings& settings) {
  auto window = std::make_unique<ScreenStack>();
  window->setWindowTitle(QStringLiteral("Saikoro"));
  // Reading the icon's six pictures loads Qt's image plugins, which the
  // first frame does not need; the window manager takes the icon a moment
  // later.
  ScreenStack* stack = window.get();
  afterFirstFrame(*stack, [stack] { stack->setWindowIcon(gameIcon()); });
  window->resize(kDefaultSize);
  window->setMinimumSize(kMinimumSize);
  new KeyboardShortcuts(*window, settings);
  QObject::connect(stack, &ScreenStack::settingsRequested, stack,
                   [stack, &settings] { (new SettingsDialog(settings, stack->top()))->open(); });
  setFullScreen(*stack, settings.current().fullscreen);
  QObject::connect(&settings, &GameSettings::changed, stack,
                   [stack](const Settings& now) { setFullScreen(*stack, now.fullscreen); });
  window->open(new PresetScreen(container));
  return window;
}

void fitToScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    return;
  }
  // Qt keeps the minimum size whatever is asked.
  window.resize(window.size().boundedTo(screen->availableGeometry().size()));
}

}  // namespace saikoro
