// Saikoro: a push-your-luck dice roguelike. Opens the game's window on the
// preset screen, with the run saved at the last launch ready to continue
// and the history of past runs kept beside it; the music and sound effects
// play through SDL2 from the packaged assets.
//
// The time from exec to the first frame goes to the console when the
// "saikoro.startup" logging category is on:
//   QT_LOGGING_RULES=saikoro.startup.info=true saikoro

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "app/audio/audio_manager.hpp"
#include "app/audio/loaded_player_service.hpp"
#include "app/audio/sdl_audio_module.hpp"
#include "app/state_container.hpp"
#include "language/language_switch.hpp"
#include "ui/accessibility/accessible_controls.hpp"
#include "ui/accessibility/dialog_focus.hpp"
#include "ui/assets.hpp"
#include "ui/command_line.hpp"
#include "ui/first_frame.hpp"
#include "ui/game_services.hpp"
#include "ui/game_window.hpp"
#include "ui/history/run_history.hpp"
#include "ui/saves/player_data.hpp"
#include "ui/saves/run_saves.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/settings/interface_scale.hpp"
#include "ui/startup_trace.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/notice_bar.hpp"
#include "ui/widgets/screen_stack.hpp"
#include "ui/window_system.hpp"

namespace {

// The audio module's full path: in the game's library folder once installed
// (cmake/install.cmake), next to the game in the build tree.
std::string audioModulePath() {
  const QDir gameFolder(QCoreApplication::applicationDirPath());
  const QString installed = gameFolder.filePath(QStringLiteral(SAIKORO_INSTALLED_MODULE_DIR "/") +
                                                QString::fromUtf8(saikoro::kAudioModule));
  if (QFileInfo::exists(installed)) {
    return installed.toStdString();
  }
  return gameFolder.filePath(QString::fromUtf8(saikoro::kAudioModule)).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  const saikoro::StartupTrace startup;
  // Names the player's data folder (~/.local/share/saikoro) and the answers.
  QCoreApplication::setApplicationName(QStringLiteral("saikoro"));
  QCoreApplication::setApplicationVersion(QStringLiteral(SAIKORO_VERSION));
  if (const std::optional<int> answered = saikoro::answerHelpOrVersion(argc, argv)) {
    return *answered;
  }
  // One copy of the game keeps the data; a second one, or one without a
  // home, plays on and writes nothing.
  const saikoro::PlayerData data;
  // The settings come first: the interface scale must be set before the
  // application starts. The audio keeps their volumes until its player
  // service, which needs the application's folder, is given.
  saikoro::AudioManager audio;
  saikoro::LanguageSwitch language;
  saikoro::GameSettings settings(data.keeps() ? data.settingsPath() : QString(), &audio, &language);
  const std::optional<QString> settingsNotRestored = settings.restore();
  saikoro::useInterfaceScale(settings.current().interfaceScale);
  const std::unique_ptr<QApplication> app = saikoro::openApplication(argc, argv);
  if (const std::optional<int> refused =
          saikoro::refuseUnknownArguments(QCoreApplication::arguments())) {
    return *refused;
  }
  const std::optional<saikoro::SeededRun> seeded =
      saikoro::seededRunOf(QCoreApplication::arguments());
  QGuiApplication::setDesktopFileName(QStringLiteral(SAIKORO_APP_ID));
  // Qt's built-in texts (the back control's tooltip) follow this locale;
  // the game's own texts are in the language of the settings.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  settings.applyLanguage();
  saikoro::theme::applyTo(*app, settings.look());
  saikoro::installAccessibleControls();
  const saikoro::DialogFocus dialogFocus;

  audio.useService(
      std::make_unique<saikoro::LoadedPlayerService>(audioModulePath(), &saikoro::assets::read));
  saikoro::StateContainer container({}, &audio);
  std::unique_ptr<saikoro::RunSaves> saves;
  std::optional<QString> notRestored;
  if (data.keeps()) {
    saves = std::make_unique<saikoro::RunSaves>(container, data.folder());
    notRestored = saves->restore();
  }

  saikoro::GameServices services{.container = container,
                                 .language = language.shown(),
                                 .audio = &audio,
                                 .pace = settings.pace()};
  const std::unique_ptr<saikoro::ScreenStack> window =
      saikoro::createGameWindow(services, settings, seeded);
  // Every run that ends goes to the history, which the records screen reads
  // (a copy that keeps nothing only reads it).
  auto* history = data.folder().isEmpty()
                      ? nullptr
                      : new saikoro::RunHistory(container, data.folder(), window.get());
  services.history = history;
  auto* notices = new saikoro::NoticeBar(*window);
  if (saves) {
    QObject::connect(saves.get(), &saikoro::RunSaves::problem, notices, &saikoro::NoticeBar::post);
  }
  QObject::connect(&settings, &saikoro::GameSettings::problem, notices, &saikoro::NoticeBar::post);
  if (history != nullptr) {
    QObject::connect(history, &saikoro::RunHistory::problem, notices, &saikoro::NoticeBar::post);
  }
  if (const std::optional<saikoro::Notice> notice = data.notice()) {
    notices->postNotice(*notice);
  }
  for (const std::optional<QString>& notice : {settingsNotRestored, notRestored}) {
    if (notice) {
      notices->post(*notice);
    }
  }
  saikoro::fitToScreen(*window);
  // The history's database and the audio device wait for the first frame,
  // so they hold up neither the first picture nor the start of the first
  // run: no run can end, and no screen read the history, before this runs.
  saikoro::afterFirstFrame(*window, [&startup, &data, &audio, history, notices] {
    startup.firstFrameDrawn();
    if (history != nullptr) {
      if (const std::optional<saikoro::Notice> notice =
              data.keeps() ? history->open() : history->openToRead()) {
        notices->postNotice(*notice);
      }
    }
    audio.init();
    startup.audioReady();
  });
  window->show();
  const int status = app->exec();
  audio.stopAll();
  return status;
}
