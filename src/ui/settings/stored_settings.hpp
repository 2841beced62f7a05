#pragma once

#include <QString>
#include <QVariantMap>

#include "ui/settings/settings.hpp"

namespace saikoro {

// The keys of the settings file, one per setting.
namespace settingKeys {
inline const QString musicVolume = QStringLiteral("audio/musicVolume");
inline const QString effectsVolume = QStringLiteral("audio/effectsVolume");
inline const QString muted = QStringLiteral("audio/muted");
inline const QString animationSpeed = QStringLiteral("display/animationSpeed");
inline const QString reducedEffects = QStringLiteral("display/reducedEffects");
inline const QString highContrast = QStringLiteral("display/highContrast");
inline const QString fullscreen = QStringLiteral("display/fullscreen");
inline const QString interfaceScale = QStringLiteral("display/interfaceScale");
inline const QString language = QStringLiteral("display/language");
inline const QString windowX = QStringLiteral("display/windowX");
inline const QString windowY = QStringLiteral("display/windowY");
inline const QString windowWidth = QStringLiteral("display/windowWidth");
inline const QString windowHeight = QStringLiteral("display/windowHeight");
inline const QString seenHints = QStringLiteral("hints/seen");
inline const QString hintsOff = QStringLiteral("hints/off");
}  // namespace settingKeys

// The settings that stored values (by key, as a settings file gives them
// back: mostly texts) stand for. Each value that is missing, of a type that
// does not fit, or out of its range gives its default; the others are kept.
// The window's place is kept only when its four values all fit.
Settings settingsFrom(const QVariantMap& stored);

// The values to store for `settings`, which settingsFrom reads back as they
// were.
QVariantMap storedValuesOf(const Settings& settings);

}  // namespace saikoro
