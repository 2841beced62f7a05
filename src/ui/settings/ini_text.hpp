#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace saikoro {

// The text of an INI settings file holding `values` (keys as QSettings
// names them, "group/key"), written the way QSettings writes its own INI
// files so that QSettings reads every value back as it was: a section per
// group, keys and texts escaped, other types in QSettings' "@Type(…)" form.
// The game writes it itself, through its checked writer, rather than let
// QSettings write a file whose failed flush it may not see.
QByteArray iniText(const QVariantMap& values);

}  // namespace saikoro
