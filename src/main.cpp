// Saikoro: a push-your-luck dice roguelike. Opens the game's window on the
// preset screen, with the run saved at the last launch ready to continue
// and the history of past runs kept beside it; the music and sound effects
// play through SDL2 from the packaged assets.
//
// The time from exec to the first frame goes to the console when the
// "saikoro.startup" logging category is on:
//   QT_LOGGING_RULES=saikoro.startup.info=true saikoro

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "app/audio/audio_manager.hpp"
#include "app/audio/audio_sound_effects.hpp"
#include "app/audio/loaded_player_service.hpp"
#include "app/audio/sdl_audio_module.hpp"
#include "app/state_container.hpp"
#include "ui/accessibility/accessible_controls.hpp"
#include "ui/accessibility/dialog_focus.hpp"
#include "ui/assets.hpp"
#include "ui/first_frame.hpp"
#include "ui/game_window.hpp"
#include "ui/history/run_history.hpp"
#include "ui/saves/data_files.hpp"
#include "ui/saves/run_saves.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/settings/interface_scale.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/startup_trace.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/notice_bar.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace {

// Answers --help or --version and ends the process; any other argument is
// left to the game's application (Qt's own options such as -platform). A
// plain core application parses them, so that the answer needs no display.
void answerHelpOrVersion(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("saikoro"));
  QCoreApplication::setApplicationVersion(QStringLiteral(SAIKORO_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Saikoro, a push-your-luck dice roguelike. Without options, opens the "
                     "game's window."));
  // Long options only: Qt's -reverse must not read as -r -e -v (version).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QStringList arguments = QCoreApplication::arguments();
  parser.parse(arguments);
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(version)) {
    parser.process(arguments);  // answers and ends the process
  }
}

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
  answerHelpOrVersion(argc, argv);
  // The settings come first: the interface scale must be set before the
  // application starts.
  saikoro::GameSettings settings(saikoro::settingsFilePath());
  const std::optional<QString> settingsNotRestored = settings.restore();
  saikoro::useInterfaceScale(settings.current().interfaceScale);
  QApplication app(argc, argv);
  // Names the player's data folder (~/.local/share/saikoro).
  QCoreApplication::setApplicationName(QStringLiteral("saikoro"));
  QGuiApplication::setDesktopFileName(QStringLiteral(SAIKORO_APP_ID));
  // The game's own texts are Japanese whatever the system language; only
  // Qt's built-in texts (the back control's tooltip) follow this locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  saikoro::theme::applyTo(app);
  saikoro::installAccessibleControls();
  const saikoro::DialogFocus dialogFocus;

  saikoro::AudioManager::useService(
      std::make_unique<saikoro::LoadedPlayerService>(audioModulePath(), &saikoro::assets::read));
  saikoro::AudioSoundEffects sounds;
  saikoro::StateContainer container({}, &sounds);
  saikoro::RunSaves saves(container, saikoro::dataFolder());
  const std::optional<QString> notRestored = saves.restore();

  const std::unique_ptr<saikoro::ScreenStack> window =
      saikoro::createGameWindow(container, settings);
  // Every run that ends goes to the history, which the records screen reads.
  auto* history = new saikoro::RunHistory(container, saikoro::dataFolder(), window.get());
  auto* notices = new saikoro::NoticeBar(*window);
  QObject::connect(&saves, &saikoro::RunSaves::problem, notices, &saikoro::NoticeBar::post);
  QObject::connect(&settings, &saikoro::GameSettings::problem, notices, &saikoro::NoticeBar::post);
  QObject::connect(history, &saikoro::RunHistory::problem, notices, &saikoro::NoticeBar::post);
  for (const std::optional<QString>& notice : {settingsNotRestored, notRestored}) {
    if (notice) {
      notices->post(*notice);
    }
  }
  saikoro::fitToScreen(*window);
  // The history's database and the audio device wait for the first frame,
  // so they hold up neither the first picture nor the start of the first
  // run: no run can end, and no screen read the history, before this runs.
  saikoro::afterFirstFrame(*window, [&startup, history, notices] {
    startup.firstFrameDrawn();
    if (const std::optional<saikoro::Notice> notice = history->open()) {
      notices->postNotice(*notice);
    }
    saikoro::AudioManager::init();
    startup.audioReady();
  });
  window->show();
  const int status = app.exec();
  saikoro::AudioManager::stopAll();
  return status;
}
