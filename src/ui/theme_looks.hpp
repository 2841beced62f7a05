#pragma once

#include <QColor>
#include <array>

#include "ui/theme.hpp"

namespace saikoro::theme {

// One look's colours: every colour the theme names, in that look.
struct LookColours {
  struct Shades {
    QColor base;
    QColor bright;
    QColor filled;
  };
  // In the order of Accent.
  std::array<Shades, 7> accents;

  QColor window;
  QColor titleBar;
  QColor card;
  QColor panelFill;
  QColor button;
  QColor disabledButton;
  QColor toolTip;
  QColor inputBase;
  QColor dialogVeil;
  QColor pictureVeil;
  QColor backgroundVeil;
  QColor noticeFill;
  QColor dieFill;
  QColor hoverVeil;
  QColor pressVeil;
  QColor cardHoverVeil;
  QColor cardPressVeil;

  QColor text;
  QColor dimText;
  QColor greyText;
  QColor noteText;
  QColor softText;
  QColor disabledText;
  QColor chosenText;
  QColor chosenFill;
  QColor icon;
  QColor shadow;

  QColor outline;
  QColor faintOutline;
  QColor strongOutline;
  QColor dieOutline;
  QColor divider;
  QColor popupBorder;
  QColor focusRing;
  double focusRingWidth;
  // The border the style gives every button that draws no outline of its
  // own; 0 leaves the button as Fusion draws it.
  double buttonBorderWidth;
  double surfaceBorderWidth;
  // The bevels Fusion draws buttons and frames with.
  QColor light;
  QColor midlight;
  QColor mid;
  QColor dark;
};

const LookColours& coloursOf(Look look);

}  // namespace saikoro::theme
