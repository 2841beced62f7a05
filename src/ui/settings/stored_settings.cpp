#include "ui/settings/stored_settings.hpp"

#include <optional>

namespace saikoro {

namespace {

// A whole number stored as a number or as its decimal text.
std::optional<int> wholeNumber(const QVariant& value) {
  bool ok = false;
  int number = 0;
  // The type is checked first because toInt would also convert a bool or round a double, turning
  // 12.7 into 13. Text must be a whole number: "80" gives 80, "80.5" fails.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::QString:
      number = value.toInt(&ok);
      break;
    default:
      break;
  }
  return ok ? std::optional(number) : std::nullopt;
}

// A yes or no stored as such or as the text "true" or "false"; any other
// text (QVariant would read "yes" or "2" as true) is no answer.
std::optional<bool> yesOrNo(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) {
    return value.toBool();
  }
  if (value.typeId() == QMetaType::QString) {
    // The match is exact, so "True" is no answer either.
    const QString text = value.toString();
    if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
      return text == QStringLiteral("true");
    }
  }
  return std::nullopt;
}

std::optional<int> numberWithin(const QVariantMap& stored, const QString& key, int low, int high) {
  const std::optional<int> number = wholeNumber(stored.value(key));
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

int numberIn(const QVariantMap& stored, const QString& key, int low, int high, int fallback) {
  return numberWithin(stored, key, low, high).value_or(fallback);
}

std::optional<WindowPlace> windowPlace(const QVariantMap& stored) {
  constexpr int most = WindowPlace::kMaxCoordinate;
  const auto x = numberWithin(stored, settingKeys::windowX, -most, most);
  const auto y = numberWithin(stored, settingKeys::windowY, -most, most);
  const auto width = numberWithin(stored, settingKeys::windowWidth, 1, most);
  const auto height = numberWithin(stored, settingKeys::windowHeight, 1, most);
  if (!x || !y || !width || !height) {
    return std::nullopt;
  }
  return WindowPlace{*x, *y, *width, *height};
}

bool flag(const QVariantMap& stored, const QString& key, bool fallback) {
  return yesOrNo(stored.value(key)).value_or(fallback);
}

QString nameOf(AnimationSpeed speed) {
  const std::string_view name = toString(speed);
  // A string_view need not end in a null character, so its length is passed along.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

AnimationSpeed speed(const QVariantMap& stored, AnimationSpeed fallback) {
  const QVariant value = stored.value(settingKeys::animationSpeed);
  // Only a name is accepted, so a stored number is never taken as a position in the enum.
  if (value.typeId() != QMetaType::QString) {
    return fallback;
  }
  return enumFromString<AnimationSpeed>(value.toString().toStdString()).value_or(fallback);
}

// A language by its code; none when absent or unknown, so that the game
// follows the system's.
std::optional<GameLanguage> language(const QVariantMap& stored) {
  const QVariant value = stored.value(settingKeys::language);
  if (value.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  return enumFromString<GameLanguage>(value.toString().toStdString());
}

// The hints by their names, one space apart; an unknown name is passed over.
std::set<Hint> seenHints(const QVariantMap& stored) {
  std::set<Hint> seen;
  const QVariant value = stored.value(settingKeys::seenHints);
  if (value.typeId() != QMetaType::QString) {
    return seen;
  }
  for (const QString& name : value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (const std::optional<Hint> hint = enumFromString<Hint>(name.toStdString())) {
      seen.insert(*hint);
    }
  }
  return seen;
}

QString namesOf(const std::set<Hint>& hints) {
  QStringList names;
  for (const Hint hint : hints) {
    const std::string_view name = toString(hint);
    names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names.join(QLatin1Char(' '));
}

}  // namespace

Settings settingsFrom(const QVariantMap& stored) {
  const Settings defaults;
  return Settings{
      .musicVolume = numberIn(stored, settingKeys::musicVolume, Settings::kMinVolume,
                              Settings::kMaxVolume, defaults.musicVolume),
      .effectsVolume = numberIn(stored, settingKeys::effectsVolume, Settings::kMinVolume,
                                Settings::kMaxVolume, defaults.effectsVolume),
      .muted = flag(stored, settingKeys::muted, defaults.muted),
      .speed = speed(stored, defaults.speed),
      .reducedEffects = flag(stored, settingKeys::reducedEffects, defaults.reducedEffects),
      .highContrast = flag(stored, settingKeys::highContrast, defaults.highContrast),
      .fullscreen = flag(stored, settingKeys::fullscreen, defaults.fullscreen),
      .interfaceScale = numberIn(stored, settingKeys::interfaceScale, Settings::kMinScale,
                                 Settings::kMaxScale, defaults.interfaceScale),
      .language = language(stored),
      .window = windowPlace(stored),
      .seenHints = seenHints(stored),
      .hintsOff = flag(stored, settingKeys::hintsOff, defaults.hintsOff),
  };
}

QVariantMap storedValuesOf(const Settings& settings) {
  QVariantMap values{
      {settingKeys::musicVolume, settings.musicVolume},
      {settingKeys::effectsVolume, settings.effectsVolume},
      {settingKeys::muted, settings.muted},
      {settingKeys::animationSpeed, nameOf(settings.speed)},
      {settingKeys::reducedEffects, settings.reducedEffects},
      {settingKeys::highContrast, settings.highContrast},
      {settingKeys::fullscreen, settings.fullscreen},
      {settingKeys::interfaceScale, settings.interfaceScale},
      {settingKeys::seenHints, namesOf(settings.seenHints)},
      {settingKeys::hintsOff, settings.hintsOff},
  };
  if (settings.language) {
    const std::string_view code = toString(*settings.language);
    values.insert(settingKeys::language,
                  QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
  }
  if (const std::optional<WindowPlace>& place = settings.window) {
    values.insert(settingKeys::windowX, place->x);
    values.insert(settingKeys::windowY, place->y);
    values.insert(settingKeys::windowWidth, place->width);
    values.insert(settingKeys::windowHeight, place->height);
  }
  return values;
}

}  // namespace saikoro
