#include "ui/game_window.hpp"

#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <QScreen>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "ui/first_frame.hpp"
#include "ui/game_services.hpp"
#include "ui/hints/hint_guide.hpp"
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

// Keeps the window's place in the settings as the window closes, for the
// next launch. A fullscreen or maximised window keeps the place it had
// before.
class WindowPlaceKeeper : public QObject {
 public:
  WindowPlaceKeeper(QWidget& window, GameSettings& settings)
      : QObject(&window), m_window(window), m_settings(settings) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Closing hides the window; a minimised window is hidden by the system.
    if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous() &&
        !(m_window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
      m_settings.setWindowPlace({m_window.x(), m_window.y(), m_window.width(), m_window.height()});
    }
    return false;
  }

 private:
  QWidget& m_window;
  GameSettings& m_settings;
};

// Before the window is shown, the state takes effect as it shows.
void setFullScreen(QWidget& window, bool fullscreen) {
  const Qt::WindowStates state = window.windowState();
  window.setWindowState(fullscreen ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
}

}  // namespace

std::unique_ptr<ScreenStack> createGameWindow(GameServices& services, GameSettings& settings,
                                              const std::optional<SeededRun>& seeded) {
  auto window = std::make_unique<ScreenStack>(settings.pace());
  window->setWindowTitle(QStringLiteral("Saikoro"));
  // Reading the icon's six pictures loads Qt's image plugins, which the
  // first frame does not need; the window manager takes the icon a moment
  // later.
  ScreenStack* stack = window.get();
  afterFirstFrame(*stack, [stack] { stack->setWindowIcon(gameIcon()); });
  window->setMinimumSize(kMinimumSize);
  if (const std::optional<WindowPlace>& place = settings.current().window) {
    window->resize(place->width, place->height);
    window->move(place->x, place->y);
  } else {
    window->resize(kDefaultSize);
  }
  new WindowPlaceKeeper(*window, settings);
  new KeyboardShortcuts(*window, settings);
  QObject::connect(stack, &ScreenStack::settingsRequested, stack,
                   [stack, &settings] { (new SettingsDialog(settings, stack->top()))->open(); });
  auto* hints = new HintGuide(settings, stack);
  QObject::connect(stack, &ScreenStack::hintsOffered, hints, &HintGuide::offer);
  setFullScreen(*stack, settings.current().fullscreen);
  QObject::connect(&settings, &GameSettings::changed, stack,
                   [stack](const Settings& now) { setFullScreen(*stack, now.fullscreen); });
  auto* presets = new PresetScreen(services);
  window->open(presets);
  if (seeded) {
    presets->startSeededRun(*seeded);
  }
  return window;
}

void fitToScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect room = screen->availableGeometry();
  // The window manager's frame comes around the window's own size (known
  // once the window shows).
  const QSize frame = window.frameGeometry().size() - window.size();
  QSize most = room.size() - frame;
  // At a fractional scale the screen's size in logical pixels is rounded,
  // possibly up: one pixel less keeps the window inside it.
  const qreal ratio = screen->devicePixelRatio();
  if (ratio != std::floor(ratio)) {
    most -= QSize(1, 1);
  }
  most = most.expandedTo(QSize(1, 1));
  // At a large interface scale even the least size may not fit a small
  // screen: the screen wins.
  window.setMinimumSize(kMinimumSize.boundedTo(most));
  window.resize(window.size().boundedTo(most));
  // A place kept from a larger or another screen comes back onto this one.
  if (window.testAttribute(Qt::WA_Moved)) {
    const int right = std::max(room.left(), room.right() + 1 - window.width() - frame.width());
    const int bottom = std::max(room.top(), room.bottom() + 1 - window.height() - frame.height());
    window.move(std::clamp(window.x(), room.left(), right),
                std::clamp(window.y(), room.top(), bottom));
  }
}

}  // namespace saikoro
