#pragma once

namespace saikoro {

// Makes the whole interface (fonts, pictures, the window's default size)
// `percent` percent as large. Qt reads the factor only as the application
// starts, so this must run before the QApplication is made, and a new scale
// shows at the next launch. A factor the environment already sets
// (QT_SCALE_FACTOR) is multiplied.
void useInterfaceScale(int percent);

}  // namespace saikoro
