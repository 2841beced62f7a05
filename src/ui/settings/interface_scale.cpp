/*
 * Multiplies Qt's scale factor in the process environment by a percentage: 150 over a factor of
 * 1.2 gives 1.8.
 */
#include "ui/settings/interface_scale.hpp"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace saikoro {

void useInterfaceScale(int percent) {
  if (percent == 100) {
    return;
  }
  bool given = false;
  // An unset, unreadable, zero or negative factor counts as 1.
  const double environment = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
  const double factor = (given && environment > 0 ? environment : 1.0) * percent / 100.0;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

}  // namespace saikoro
