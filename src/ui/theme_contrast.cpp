// The pairs of a text colour and the surface beneath it that the screens
// draw, and how far apart they stand.

#include <algorithm>
#include <cmath>

#include "ui/theme.hpp"

namespace saikoro::theme {

namespace {

constexpr Accent kAccents[] = {Accent::cyan,   Accent::purple, Accent::green, Accent::red,
                               Accent::orange, Accent::blue,   Accent::yellow};
// The accents the screens tint chips, rows and buttons with, and those of
// the dialogs' notices.
constexpr Accent kTints[] = {Accent::cyan, Accent::purple, Accent::green, Accent::red,
                             Accent::blue};
constexpr Accent kNotices[] = {Accent::green, Accent::orange};

double relativeLuminance(const QColor& color) {
  auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
         0.0722 * linear(color.blueF());
}

}  // namespace

std::vector<TextOnSurface> textsOnSurfaces(const QColor& picture) {
  const QColor panel = layered(panelFill(), picture);
  const QColor window = windowColor();
  const QColor card = cardColor();
  const QColor button = buttonColor();
  std::vector<TextOnSurface> pairs = {
      {"text on the window", textColor(), window, false},
      {"dim text on the window", dimTextColor(), window, false},
      {"grey text on the window", greyTextColor(), window, false},
      {"text on the title bar", textColor(), titleBarColor(), false},
      {"text on a card", textColor(), card, false},
      {"dim text on a card", dimTextColor(), card, false},
      {"grey text on a card", greyTextColor(), card, false},
      {"text on a hovered card", textColor(), layered(cardHoverVeil(), card), false},
      {"text on a pressed card", textColor(), layered(cardPressVeil(), card), false},
      {"text on a button", textColor(), button, false},
      {"text on a hovered button", textColor(), layered(hoverVeil(), button), false},
      {"text on a pressed button", textColor(), layered(pressVeil(), button), false},
      {"cyan detail on a button", bright(Accent::cyan), button, false},
      {"text in a tooltip", textColor(), toolTipColor(), false},
      {"text on a panel", textColor(), panel, false},
      {"a heading on the picture", textColor(), layered(backgroundVeil(), picture), true},
      {"text on a hovered panel card", textColor(), layered(cardHoverVeil(), panel), false},
      {"grey text on a panel", greyTextColor(), panel, false},
      {"a note on a panel", noteTextColor(), panel, false},
      {"the bust chance on a panel", softTextColor(), panel, false},
      {"a note on the window", noteTextColor(), window, false},
      {"a chosen option", chosenTextColor(), chosenFill(), false},
      {"a hovered chosen option", chosenTextColor(), layered(hoverVeil(), chosenFill()), false},
      {"a pressed chosen option", chosenTextColor(), layered(pressVeil(), chosenFill()), false},
      {"disabled text on a button", disabledTextColor(), disabledButtonColor(), false},
      {"disabled text on the window", disabledTextColor(), window, false},
      {"disabled text on a card", disabledTextColor(), card, false},
      {"disabled text on a panel", disabledTextColor(), panel, false},
      {"the die's face on a panel", iconColor(), layered(dieFill(), panel), true},
      {"the foreseen face on its tint", bright(Accent::purple),
       layered(withOpacity(base(Accent::purple), 0.3), panel), true},
  };
  for (const Accent accent : kAccents) {
    // Accents colour texts on the window, on cards and on the panels.
    for (const QColor& surface : {window, card, panel}) {
      pairs.push_back({"an accent", bright(accent), surface, false});
    }
    pairs.push_back({"text on a filled button", textColor(), filled(accent), false});
    pairs.push_back({"text on a hovered filled button", textColor(),
                     layered(hoverVeil(), filled(accent)), false});
  }
  // A tint carries light text, over a card or a panel.
  for (const Accent accent : kTints) {
    for (const QColor& surface : {card, panel}) {
      const QColor tint = layered(withOpacity(base(accent), 0.3), surface);
      pairs.push_back({"text on a tint", textColor(), tint, false});
      pairs.push_back({"text on a hovered tint", textColor(), layered(hoverVeil(), tint), false});
    }
  }
  // A notice in a dialog shows its accent on a lighter tint of it.
  for (const Accent accent : kNotices) {
    pairs.push_back(
        {"a notice", bright(accent), layered(withOpacity(base(accent), 0.2), card), false});
  }
  return pairs;
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace saikoro::theme
