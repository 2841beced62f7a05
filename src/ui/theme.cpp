#include "ui/theme.hpp"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <utility>

#include "ui/theme_looks.hpp"
#include "ui/theme_style.hpp"

namespace saikoro::theme {

namespace {

// The look belongs to the application, as its palette does: one for every
// window and widget at once, held by the style the theme gives it.
ThemeStyle* appliedStyle() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return nullptr;
  }
  return qobject_cast<ThemeStyle*>(QApplication::style());
}

const LookColours& colours() {
  return coloursOf(look());
}

Colour named(QColor LookColours::*field) {
  return Colour([field] { return colours().*field; });
}

Colour accentShade(QColor LookColours::Shades::*shade, Accent accent) {
  return Colour(
      [shade, accent] { return colours().accents.at(static_cast<std::size_t>(accent)).*shade; });
}

// The text font first: with the emoji font first, digits and spaces would
// come from it, grey and wide.
const QStringList kFontFamilies{QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("Noto Color Emoji")};
constexpr int kDefaultFontPixelSize = 14;

QPalette paletteOf(Look look) {
  const LookColours& c = coloursOf(look);
  QPalette p;
  p.setColor(QPalette::Window, c.window);
  p.setColor(QPalette::WindowText, c.text);
  p.setColor(QPalette::Base, c.inputBase);
  p.setColor(QPalette::AlternateBase, c.card);
  p.setColor(QPalette::ToolTipBase, c.toolTip);
  p.setColor(QPalette::ToolTipText, c.text);
  p.setColor(QPalette::PlaceholderText, c.dimText);
  p.setColor(QPalette::Text, c.text);
  p.setColor(QPalette::Button, c.button);
  p.setColor(QPalette::ButtonText, c.text);
  p.setColor(QPalette::BrightText, c.accents.at(static_cast<std::size_t>(Accent::red)).bright);
  p.setColor(QPalette::Highlight, c.chosenFill);
  p.setColor(QPalette::HighlightedText, c.chosenText);
  p.setColor(QPalette::Link, c.accents.at(static_cast<std::size_t>(Accent::cyan)).bright);
  p.setColor(QPalette::Light, c.light);
  p.setColor(QPalette::Midlight, c.midlight);
  p.setColor(QPalette::Mid, c.mid);
  p.setColor(QPalette::Dark, c.dark);
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::WindowText, c.disabledText);
  p.setColor(QPalette::Disabled, QPalette::Text, c.disabledText);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, c.disabledText);
  p.setColor(QPalette::Disabled, QPalette::Button, c.disabledButton);
  return p;
}

void paintText(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  widget->setPalette(p);
}

// Keeps a widget's text colour, to give it again in a new look.
class TextColourKeeper : public QObject {
 public:
  static constexpr const char* kName = "textColourKeeper";

  TextColourKeeper(QWidget* widget, Colour colour) : QObject(widget), m_colour(std::move(colour)) {
    setObjectName(QLatin1String(kName));
  }

  static TextColourKeeper* of(const QWidget* widget) {
    return dynamic_cast<TextColourKeeper*>(
        widget->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
  }

  void keep(Colour colour) { m_colour = std::move(colour); }
  void paint(QWidget* widget) const { paintText(widget, m_colour.now()); }

 private:
  Colour m_colour;
};

}  // namespace

Colour base(Accent accent) {
  return accentShade(&LookColours::Shades::base, accent);
}
Colour bright(Accent accent) {
  return accentShade(&LookColours::Shades::bright, accent);
}
Colour filled(Accent accent) {
  return accentShade(&LookColours::Shades::filled, accent);
}

Colour withOpacity(Colour colour, double opacity) {
  return Colour([colour = std::move(colour), opacity] {
    QColor shown = colour.now();
    shown.setAlphaF(static_cast<float>(opacity));
    return shown;
  });
}

// The bottom colour counts only as far as the top lets it through, and the mix is divided by the
// joint alpha because QColor holds channels that are not premultiplied. White at 0.5 over black at
// 0.5 gives a bottom share of 0.25, an alpha of 0.75 and channels of 0.5 / 0.75, about 0.67.
QColor layered(const QColor& top, const QColor& bottom) {
  const float topAlpha = top.alphaF();
  const float bottomShare = bottom.alphaF() * (1 - topAlpha);
  const float alpha = topAlpha + bottomShare;
  // Two fully transparent colours would otherwise lead to a division by zero.
  if (alpha <= 0) {
    return Qt::transparent;
  }
  auto mix = [&](float t, float b) { return (t * topAlpha + b * bottomShare) / alpha; };
  return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()),
                          mix(top.blueF(), bottom.blueF()), alpha);
}

Colour noFill() {
  return Colour([] { return QColor(Qt::transparent); });
}
Colour layered(Colour top, Colour bottom) {
  return Colour([top = std::move(top), bottom = std::move(bottom)] {
    return layered(top.now(), bottom.now());
  });
}

Colour windowColor() {
  return named(&LookColours::window);
}
Colour titleBarColor() {
  return named(&LookColours::titleBar);
}
Colour cardColor() {
  return named(&LookColours::card);
}
Colour panelFill() {
  return named(&LookColours::panelFill);
}
Colour buttonColor() {
  return named(&LookColours::button);
}
Colour disabledButtonColor() {
  return named(&LookColours::disabledButton);
}
Colour toolTipColor() {
  return named(&LookColours::toolTip);
}
Colour dialogVeil() {
  return named(&LookColours::dialogVeil);
}
Colour pictureVeil() {
  return named(&LookColours::pictureVeil);
}
Colour backgroundVeil() {
  return named(&LookColours::backgroundVeil);
}
Colour noticeFill() {
  return named(&LookColours::noticeFill);
}
Colour dieFill() {
  return named(&LookColours::dieFill);
}
Colour hoverVeil() {
  return named(&LookColours::hoverVeil);
}
Colour pressVeil() {
  return named(&LookColours::pressVeil);
}
Colour cardHoverVeil() {
  return named(&LookColours::cardHoverVeil);
}
Colour cardPressVeil() {
  return named(&LookColours::cardPressVeil);
}

Colour textColor() {
  return named(&LookColours::text);
}
Colour dimTextColor() {
  return named(&LookColours::dimText);
}
Colour greyTextColor() {
  return named(&LookColours::greyText);
}
Colour noteTextColor() {
  return named(&LookColours::noteText);
}
Colour softTextColor() {
  return named(&LookColours::softText);
}
Colour disabledTextColor() {
  return named(&LookColours::disabledText);
}
Colour chosenTextColor() {
  return named(&LookColours::chosenText);
}
Colour chosenFill() {
  return named(&LookColours::chosenFill);
}
Colour iconColor() {
  return named(&LookColours::icon);
}
Colour shadowColor() {
  return named(&LookColours::shadow);
}

Colour outlineColor() {
  return named(&LookColours::outline);
}
Colour faintOutlineColor() {
  return named(&LookColours::faintOutline);
}
Colour strongOutlineColor() {
  return named(&LookColours::strongOutline);
}
Colour dieOutlineColor() {
  return named(&LookColours::dieOutline);
}
Colour dividerColor() {
  return named(&LookColours::divider);
}
Colour popupBorderColor() {
  return named(&LookColours::popupBorder);
}
Colour focusRingColor() {
  return named(&LookColours::focusRing);
}
double focusRingWidth() {
  return colours().focusRingWidth;
}
double surfaceBorderWidth() {
  return colours().surfaceBorderWidth;
}

Look look() {
  const ThemeStyle* style = appliedStyle();
  return style == nullptr ? Look::standard : style->look();
}

void applyTo(QApplication& app, Look look) {
  app.setStyle(new ThemeStyle(look));
  app.setPalette(paletteOf(look));
  QFont font = app.font();
  font.setFamilies(kFontFamilies);
  font.setPixelSize(kDefaultFontPixelSize);
  app.setFont(font);
}

void showLook(Look look) {
  ThemeStyle* style = appliedStyle();
  if (style == nullptr || style->look() == look) {
    return;
  }
  style->setLook(look);
  QApplication::setPalette(paletteOf(look));
  // The widgets keep their colours by name: given again and painted again,
  // they show the new look. Qt's own notice of a new application palette
  // is not sent before its event loop runs: the widgets that keep a picture
  // in its colours (icons, the die) are told here, whenever it happens.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (const TextColourKeeper* keeper = TextColourKeeper::of(widget)) {
      keeper->paint(widget);
    }
    QEvent change(QEvent::PaletteChange);
    QCoreApplication::sendEvent(widget, &change);
    widget->update();
  }
}

void setFontSize(QWidget* widget, int pixelSize, bool bold) {
  QFont font = widget->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  widget->setFont(font);
}

void setTextColor(QWidget* widget, const Colour& colour) {
  paintText(widget, colour.now());
  if (TextColourKeeper* keeper = TextColourKeeper::of(widget)) {
    keeper->keep(colour);
  } else {
    new TextColourKeeper(widget, colour);
  }
}

}  // namespace saikoro::theme
