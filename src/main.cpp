// Saikoro: a push-your-luck dice roguelike. Opens the game's window on the
// preset screen; the music and sound effects play through SDL2_mixer from
// the packaged assets.

#include <QApplication>
#include <QLocale>
#include <memory>

#include "app/audio/audio_manager.hpp"
#include "app/audio/audio_sound_effects.hpp"
#include "app/audio/sdl_player_service.hpp"
#include "app/state_container.hpp"
#include "ui/assets.hpp"
#include "ui/game_window.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/screen_stack.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The game's own texts are Japanese whatever the system language; only
  // Qt's built-in texts (the back control's tooltip) follow this locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  saikoro::theme::applyTo(app);

  saikoro::AudioManager::useService(
      std::make_unique<saikoro::SdlPlayerService>(&saikoro::assets::read));
  saikoro::AudioSoundEffects sounds;
  saikoro::StateContainer container({}, &sounds);

  const std::unique_ptr<saikoro::ScreenStack> window = saikoro::createGameWindow(container);
  window->show();
  const int status = app.exec();
  saikoro::AudioManager::stopAll();
  return status;
}
