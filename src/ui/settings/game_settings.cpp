#include "ui/settings/game_settings.hpp"

#include <QLocale>
#include <QtDebug>
#include <tuple>
#include <utility>

#include "app/audio/audio_manager.hpp"
#include "language/language_switch.hpp"
#include "ui/settings/settings_file.hpp"

namespace saikoro {

GameSettings::GameSettings(QString path, AudioManager* audio, LanguageSwitch* language,
                           QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_audio(audio), m_language(language) {
  apply();
}

std::optional<QString> GameSettings::restore() {
  if (m_path.isEmpty()) {
    return std::nullopt;
  }
  ReadSettings read = readSettingsFile(m_path);
  m_current = read.settings;
  apply();
  return read.problem;
}

void GameSettings::change(const Settings& next) {
  if (next == m_current) {
    return;
  }
  const bool newLanguage = next.language != m_current.language;
  const bool newLook = next.highContrast != m_current.highContrast;
  // A change elsewhere (a hint seen, the window's place) leaves the audio
  // and the pace alone.
  const auto applied = [](const Settings& s) {
    return std::tuple(s.musicVolume, s.effectsVolume, s.muted, s.speed, s.reducedEffects);
  };
  const bool newSoundOrPace = applied(next) != applied(m_current);
  m_current = next;
  if (newSoundOrPace) {
    apply();
  }
  if (newLanguage) {
    applyLanguage();
  }
  if (newLook) {
    theme::showLook(look());
  }
  if (!m_path.isEmpty()) {
    store();
  }
  emit changed(m_current);
}

void GameSettings::store() {
  const std::optional<FileProblem> failure = writeSettingsFile(m_path, m_current);
  if (!failure) {
    return;
  }
  qWarning().noquote() << QStringLiteral("saikoro: cannot store the settings in %1: %2")
                              .arg(m_path, failure->detail);
  if (!m_failureReported) {
    m_failureReported = true;
    emit problem(
        tr("⚠️ 設定を保存できません（%1）。この起動中だけ有効です")
            .arg(reasonText(failure->kind)),
        QStringLiteral("%1: %2").arg(m_path, failure->detail));
  }
}

void GameSettings::toggleMute() {
  Settings next = m_current;
  next.muted = !next.muted;
  change(next);
}

void GameSettings::setFullscreen(bool fullscreen) {
  Settings next = m_current;
  next.fullscreen = fullscreen;
  change(next);
}

GameLanguage GameSettings::language() const {
  return m_current.language.value_or(languageForLocale(QLocale::system()));
}

void GameSettings::applyLanguage() const {
  if (m_language != nullptr) {
    m_language->use(language());
  }
}

void GameSettings::setWindowPlace(const WindowPlace& place) {
  Settings next = m_current;
  next.window = place;
  change(next);
}

theme::Look GameSettings::look() const {
  return m_current.highContrast ? theme::Look::highContrast : theme::Look::standard;
}

void GameSettings::apply() {
  const double music = m_current.muted ? 0 : m_current.musicVolume / 100.0;
  const double effects = m_current.muted ? 0 : m_current.effectsVolume / 100.0;
  if (m_audio != nullptr) {
    m_audio->setVolumes(music, effects);
  }
  m_pace = AnimationPace{.speed = m_current.speed, .reducedEffects = m_current.reducedEffects};
}

}  // namespace saikoro
