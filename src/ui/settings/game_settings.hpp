#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "ui/settings/animation_pace.hpp"
#include "ui/settings/settings.hpp"
#include "ui/theme.hpp"

namespace saikoro {

class AudioManager;
class LanguageSwitch;

// The player's settings for the whole game: read at launch from the
// settings file, applied to the volumes of the audio it is given and the
// screens' pace and the theme's look at once, and written back on every change. The window follows
// `changed` for fullscreen; the interface scale takes effect at the next
// launch (useInterfaceScale).
class GameSettings : public QObject {
  Q_OBJECT

 public:
  // Starts from the defaults, applied; `path` is the settings file, or
  // empty when the game keeps no files (the settings then last as long as
  // the game runs). The language of the settings is shown through
  // `language`; without one (a test that reads no texts) it is only kept.
  explicit GameSettings(QString path, AudioManager* audio = nullptr,
                        LanguageSwitch* language = nullptr, QObject* parent = nullptr);

  // Reads the settings file and applies what it holds. Returns the line to
  // tell the player when the file was damaged (it is moved aside and the
  // defaults hold).
  std::optional<QString> restore();

  const Settings& current() const { return m_current; }
  // The screens' pace in force, changed in place with the settings: it
  // lives as long as these settings.
  const AnimationPace& pace() const { return m_pace; }
  // The language the game is shown in: the player's choice, else the
  // system's (languageForLocale).
  GameLanguage language() const;
  // Shows the game in language(). The game calls it once its application
  // has started, after the settings are restored; a change of language
  // through change() shows at once.
  void applyLanguage() const;
  // The look the game is shown in. The game applies it with its theme at
  // start; a change through change() shows on every screen at once.
  theme::Look look() const;

  // Applies `next` and stores it; a failure to store is told once.
  void change(const Settings& next);
  void toggleMute();
  void setFullscreen(bool fullscreen);
  void setWindowPlace(const WindowPlace& place);

 signals:
  void changed(const Settings& settings);
  // One line for the player: the settings could not be stored; the
  // system's words apart.
  void problem(const QString& text, const QString& detail);

 private:
  void apply();
  void store();

  QString m_path;
  AudioManager* m_audio;  // takes the volumes; none in a test that hears nothing
  LanguageSwitch* m_language;
  Settings m_current;
  AnimationPace m_pace;
  bool m_failureReported = false;
};

}  // namespace saikoro
