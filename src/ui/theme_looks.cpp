#include "ui/theme_looks.hpp"

namespace saikoro::theme {

namespace {

QColor white(double opacity) {
  return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

QColor black(double opacity) {
  return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}

// The dark look as the game was designed. The purple's text shade is light
// enough for 4.5:1 on a card; a solid fill under light text is the accent's
// deep shade.
LookColours standardColours() {
  return LookColours{
      .accents = {{
          {QColor(0x00, 0xBC, 0xD4), QColor(0x18, 0xFF, 0xFF), QColor(0x00, 0x60, 0x64)},
          {QColor(0x9C, 0x27, 0xB0), QColor(0xE4, 0x5C, 0xFC), QColor(0x7B, 0x1F, 0xA2)},
          {QColor(0x4C, 0xAF, 0x50), QColor(0x69, 0xF0, 0xAE), QColor(0x1B, 0x5E, 0x20)},
          {QColor(0xF4, 0x43, 0x36), QColor(0xFF, 0x5F, 0x5F), QColor(0xA1, 0x14, 0x14)},
          {QColor(0xFF, 0x98, 0x00), QColor(0xFF, 0xAB, 0x40), QColor(0x8F, 0x32, 0x00)},
          {QColor(0x21, 0x96, 0xF3), QColor(0x5C, 0x9A, 0xFF), QColor(0x0D, 0x47, 0xA1)},
          {QColor(0xFF, 0xEB, 0x3B), QColor(0xFF, 0xFF, 0x00), QColor(0x52, 0x48, 0x00)},
      }},
      .window = QColor(0x14, 0x12, 0x18),
      .titleBar = QColor(0x21, 0x1F, 0x26),
      .card = QColor(0x2B, 0x29, 0x30),
      .panelFill = black(0.55),
      .button = QColor(0x3A, 0x37, 0x40),
      .disabledButton = QColor(0x2A, 0x28, 0x2E),
      .toolTip = QColor(0x49, 0x45, 0x4F),
      .inputBase = QColor(0x1D, 0x1B, 0x20),
      .dialogVeil = black(0.54),
      .pictureVeil = black(0.3),
      .backgroundVeil = Qt::transparent,
      .noticeFill = black(0.85),
      .dieFill = black(0.5),
      .hoverVeil = QColor(255, 255, 255, 24),
      .pressVeil = QColor(255, 255, 255, 48),
      .cardHoverVeil = QColor(255, 255, 255, 16),
      .cardPressVeil = QColor(255, 255, 255, 36),
      .text = QColor(0xE6, 0xE0, 0xE9),
      .dimText = QColor(0xCA, 0xC4, 0xD0),
      .greyText = QColor(0x9E, 0x9E, 0x9E),
      .noteText = white(0.7),
      .softText = white(0.8),
      // Light enough for 4.5:1 on a disabled button, still far from the text.
      .disabledText = QColor(0x9A, 0x96, 0xA0),
      .chosenText = Qt::black,
      .chosenFill = QColor(0x00, 0xBC, 0xD4),
      .icon = Qt::white,
      .shadow = Qt::black,
      .outline = white(0.24),
      .faintOutline = white(0.12),
      .strongOutline = white(0.55),
      .dieOutline = white(0.38),
      .divider = QColor(255, 255, 255, 40),
      .popupBorder = white(0.4),
      .focusRing = QColor(0x18, 0xFF, 0xFF),
      .focusRingWidth = 2,
      .buttonBorderWidth = 0,
      .surfaceBorderWidth = 0,
      .light = QColor(0x4A, 0x47, 0x50),
      .midlight = QColor(0x3A, 0x37, 0x40),
      .mid = QColor(0x2A, 0x28, 0x2E),
      .dark = QColor(0x10, 0x0F, 0x12),
  };
}

// Black surfaces, white text and white borders; every accent at least 7:1
// on black, and a solid fill dark enough for white text at 7:1. The panels
// are opaque: no picture shows through behind a text.
LookColours highContrastColours() {
  return LookColours{
      .accents = {{
          {QColor(0x00, 0xBC, 0xD4), QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x3A, 0x40)},
          {QColor(0x9C, 0x27, 0xB0), QColor(0xF0, 0xA0, 0xFF), QColor(0x4A, 0x00, 0x72)},
          {QColor(0x4C, 0xAF, 0x50), QColor(0x66, 0xFF, 0x99), QColor(0x0B, 0x4A, 0x12)},
          {QColor(0xF4, 0x43, 0x36), QColor(0xFF, 0x80, 0x80), QColor(0x7F, 0x00, 0x00)},
          {QColor(0xFF, 0x98, 0x00), QColor(0xFF, 0xB0, 0x4D), QColor(0x4D, 0x27, 0x00)},
          {QColor(0x21, 0x96, 0xF3), QColor(0xA0, 0xC4, 0xFF), QColor(0x0D, 0x3A, 0x80)},
          {QColor(0xFF, 0xEB, 0x3B), QColor(0xFF, 0xFF, 0x00), QColor(0x3D, 0x37, 0x00)},
      }},
      .window = Qt::black,
      .titleBar = Qt::black,
      .card = Qt::black,
      .panelFill = Qt::black,
      .button = Qt::black,
      .disabledButton = Qt::black,
      .toolTip = Qt::black,
      .inputBase = Qt::black,
      .dialogVeil = black(0.8),
      .pictureVeil = black(0.6),
      .backgroundVeil = black(0.6),
      .noticeFill = Qt::black,
      .dieFill = Qt::black,
      .hoverVeil = white(0.12),
      .pressVeil = white(0.24),
      .cardHoverVeil = white(0.16),
      .cardPressVeil = white(0.28),
      .text = Qt::white,
      .dimText = Qt::white,
      .greyText = QColor(0xE0, 0xE0, 0xE0),
      .noteText = Qt::white,
      .softText = Qt::white,
      .disabledText = QColor(0xA0, 0xA0, 0xA0),
      .chosenText = Qt::black,
      .chosenFill = QColor(0x00, 0xFF, 0xFF),
      .icon = Qt::white,
      .shadow = Qt::black,
      .outline = Qt::white,
      .faintOutline = QColor(0x8C, 0x8C, 0x8C),
      .strongOutline = Qt::white,
      .dieOutline = Qt::white,
      .divider = QColor(0x99, 0x99, 0x99),
      .popupBorder = Qt::white,
      .focusRing = QColor(0xFF, 0xFF, 0x00),
      .focusRingWidth = 3,
      .buttonBorderWidth = 2,
      .surfaceBorderWidth = 1,
      .light = Qt::white,
      .midlight = Qt::white,
      .mid = QColor(0x8C, 0x8C, 0x8C),
      .dark = Qt::black,
  };
}

}  // namespace

const LookColours& coloursOf(Look look) {
  static const LookColours standard = standardColours();
  static const LookColours highContrast = highContrastColours();
  return look == Look::highContrast ? highContrast : standard;
}

}  // namespace saikoro::theme
