#pragma once

#include <QColor>
#include <functional>
#include <utility>
#include <vector>

class QApplication;
class QWidget;

namespace saikoro::theme {

// The game's two looks: the dark one as designed, and a high-contrast one
// of black surfaces, white text and white borders for players who need
// stronger contrast.
enum class Look { standard, highContrast };

// A colour of the theme, named by its use. It is worked out again each time
// it is shown, so that what keeps one (a fill, a border, a text colour)
// shows the look in force: a change of look repaints it without building
// it again. It converts (implicitly, wherever a QColor is painted) to the
// QColor it is in the look in force now.
class Colour {
 public:
  explicit Colour(std::function<QColor()> pick) : m_pick(std::move(pick)) {}

  QColor now() const { return m_pick(); }
  operator QColor() const { return m_pick(); }

 private:
  std::function<QColor()> m_pick;
};

// The accent colours the game's screens name. Each has a base shade (for
// tints and fills) and a brighter accent shade (for text and icons).
enum class Accent { cyan, purple, green, red, orange, blue, yellow };

Colour base(Accent accent);
Colour bright(Accent accent);
// The accent as the solid fill of a button whose text is light: deep enough
// for that text to stand out.
Colour filled(Accent accent);

// `colour` with its alpha set to `opacity` (0 to 1).
Colour withOpacity(Colour colour, double opacity);

// The one colour that paints as `top` laid over `bottom` (both translucent).
QColor layered(const QColor& top, const QColor& bottom);
Colour layered(Colour top, Colour bottom);

// The surfaces.
Colour noFill();  // what shows beneath
Colour windowColor();
Colour titleBarColor();
Colour cardColor();  // the raised surface of cards and list rows
// The battle panels' and the run views' cards' fill, laid over the
// background picture.
Colour panelFill();
// The fill of buttons and of tooltips.
Colour buttonColor();
Colour disabledButtonColor();
Colour toolTipColor();
// Laid over a screen beneath a dialog, or beneath the skill offer's cards.
Colour dialogVeil();
Colour pictureVeil();
// Laid over a run view's background picture, beneath everything on it.
Colour backgroundVeil();
// The fill of a notice at the window's foot, and of the rolling die.
Colour noticeFill();
Colour dieFill();
// Laid over a card or a flat button under the pointer, and pressed.
Colour hoverVeil();
Colour pressVeil();
Colour cardHoverVeil();
Colour cardPressVeil();

// The texts.
Colour textColor();
Colour dimTextColor();
Colour greyTextColor();  // texts the game calls grey: notes, empty states
Colour noteTextColor();  // notes on the run views' panels
Colour softTextColor();  // the bust chance beside the die
Colour disabledTextColor();
// The text of a chosen option (the settings' filled buttons) on its fill.
Colour chosenTextColor();
Colour chosenFill();
// Pictures drawn in the text's place: icons, and the die's face.
Colour iconColor();
Colour shadowColor();  // behind texts drawn over pictures

// The lines.
Colour outlineColor();        // cards, chips, panels
Colour faintOutlineColor();   // a row that holds nothing
Colour strongOutlineColor();  // secondary buttons
Colour dieOutlineColor();
Colour dividerColor();
Colour popupBorderColor();
Colour focusRingColor();
double focusRingWidth();
// The border of cards and dialogs, in the outline colour; 0 draws none.
double surfaceBorderWidth();

// A text colour on the surface the screens draw it on. `surface` is opaque;
// a translucent text colour is measured as it paints, laid over it.
struct TextOnSurface {
  const char* what;
  QColor text;
  QColor surface;
  bool largeText;  // 18 px and more, or bold 14 px and more
};

// Every pairing of a text colour with a surface that the screens use in the
// look in force, the panels laid over `picture` (a background picture's
// colour).
std::vector<TextOnSurface> textsOnSurfaces(const QColor& picture);

// The contrast of two opaque colours as WCAG 2 measures it: 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The look the colours are worked out in: the one the application's style
// holds (applyTo), else the standard look.
Look look();
// Fusion (ThemeStyle) holding `look`, with its palette and the game's
// fonts, for the whole application, which owns the style.
void applyTo(QApplication& app, Look look = Look::standard);
// Shows `look` at once: the application's style takes it, then its palette,
// and every widget, open or hidden, with the colours it keeps. An
// application the theme was not applied to keeps its own look.
void showLook(Look look);

// Sets the widget's font size in logical pixels, and its weight.
void setFontSize(QWidget* widget, int pixelSize, bool bold = false);

// Sets the colour the widget draws its text with; it follows a change of
// look.
void setTextColor(QWidget* widget, const Colour& colour);

}  // namespace saikoro::theme
