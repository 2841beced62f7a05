#pragma once

#include <QColor>
#include <vector>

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

// The battle panels' translucent fill, laid over the background picture.
QColor panelFill();
// The fill of buttons and of tooltips.
QColor buttonColor();
QColor toolTipColor();

// A text colour on the surface the screens draw it on. `surface` is opaque;
// a translucent text colour is measured as it paints, laid over it.
struct TextOnSurface {
  const char* what;
  QColor text;
  QColor surface;
  bool largeText;  // 18 px and more, or bold 14 px and more
};

// Every pairing of a text colour with a surface that the screens use, the
// panels laid over `picture` (a background picture's colour).
std::vector<TextOnSurface> textsOnSurfaces(const QColor& picture);

// The contrast of two opaque colours as WCAG 2 measures it: 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Fusion with the dark palette and the game's fonts, for the whole application.
void applyTo(QApplication& app);

// Sets the widget's font size in logical pixels, and its weight.
void setFontSize(QWidget* widget, int pixelSize, bool bold = false);

// Sets the colour the widget draws its text with.
void setTextColor(QWidget* widget, const QColor& color);

}  // namespace saikoro::theme
