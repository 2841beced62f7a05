#pragma once

#include <QColor>

class QApplication;
class QWidget;

namespace saikoro::theme {

// The accent colours the game's screens name. Each has a base shade (for
// tints and fills) and a brighter accent shade (for text and icons).
enum class Accent { cyan, purple, green, red, orange, blue, yellow };

QColor base(Accent accent);
QColor bright(Accent accent);

// `color` with its alpha set to `opacity` (0 to 1).
QColor withOpacity(QColor color, double opacity);

// The one colour that paints as `top` laid over `bottom` (both translucent).
QColor layered(const QColor& top, const QColor& bottom);

// The surfaces of the dark theme.
QColor windowColor();
QColor titleBarColor();
QColor cardColor();  // the raised surface of cards and list rows
QColor textColor();
QColor dimTextColor();
QColor greyTextColor();  // texts the game calls grey: notes, empty states

// Fusion with the dark palette and the game's fonts, for the whole application.
void applyTo(QApplication& app);

// Sets the widget's font size in logical pixels, and its weight.
void setFontSize(QWidget* widget, int pixelSize, bool bold = false);

// Sets the colour the widget draws its text with.
void setTextColor(QWidget* widget, const QColor& color);

}  // namespace saikoro::theme
