// Saikoro: a push-your-luck dice roguelike. Opens the game's window on the
// preset screen; the music and sound effects play through SDL2 from the
// packaged assets.
//
// The time from exec to the first frame goes to the console when the
// "saikoro.startup" logging category is on:
//   QT_LOGGING_RULES=saikoro.startup.info=true saikoro

#include <QApplication>
#include <QLocale>
#include <memory>

#include "app/audio/audio_manager.hpp"
#include "app/audio/audio_sound_effects.hpp"
#include "app/audio/loaded_player_service.hpp"
#include "app/state_container.hpp"
#include "ui/assets.hpp"
#include "ui/first_frame.hpp"
#include "ui/game_window.hpp"
#include "ui/startup_trace.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/screen_stack.hpp"

int main(int argc, char* argv[]) {
  const saikoro::StartupTrace startup;
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(SAIKORO_APP_ID));
  // The game's own texts are Japanese whatever the system language; only
  // Qt's built-in texts (the back control's tooltip) follow this locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  saikoro::theme::applyTo(app);

  saikoro::AudioManager::useService(
      std::make_unique<saikoro::LoadedPlayerService>(&saikoro::assets::read));
  saikoro::AudioSoundEffects sounds;
  saikoro::StateContainer container({}, &sounds);

  const std::unique_ptr<saikoro::ScreenStack> window = saikoro::createGameWindow(container);
  saikoro::fitToScreen(*window);
  // Opening the audio device waits for the first frame, so it neither holds
  // up the first picture nor the start of the first run.
  saikoro::afterFirstFrame(*window, [&startup] {
    startup.firstFrameDrawn();
    saikoro::AudioManager::init();
    startup.audioReady();
  });
  window->show();
  const int status = app.exec();
  saikoro::AudioManager::stopAll();
  return status;
}
