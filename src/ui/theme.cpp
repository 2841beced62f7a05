#include "ui/theme.hpp"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace saikoro::theme {

namespace {

struct AccentShades {
  QColor base;
  QColor bright;
};

AccentShades shades(Accent accent) {
  switch (accent) {
    case Accent::cyan:
      return {QColor(0x00, 0xBC, 0xD4), QColor(0x18, 0xFF, 0xFF)};
    case Accent::purple:
      // The text shades are light enough for 4.5:1 on a card.
      return {QColor(0x9C, 0x27, 0xB0), QColor(0xE4, 0x5C, 0xFC)};
    case Accent::green:
      return {QColor(0x4C, 0xAF, 0x50), QColor(0x69, 0xF0, 0xAE)};
    case Accent::red:
      return {QColor(0xF4, 0x43, 0x36), QColor(0xFF, 0x5F, 0x5F)};
    case Accent::orange:
      return {QColor(0xFF, 0x98, 0x00), QColor(0xFF, 0xAB, 0x40)};
    case Accent::blue:
      return {QColor(0x21, 0x96, 0xF3), QColor(0x5C, 0x9A, 0xFF)};
    case Accent::yellow:
      return {QColor(0xFF, 0xEB, 0x3B), QColor(0xFF, 0xFF, 0x00)};
  }
  return {};
}

// The text font first: with the emoji font first, digits and spaces would
// come from it, grey and wide.
const QStringList kFontFamilies{QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("Noto Color Emoji")};
constexpr int kDefaultFontPixelSize = 14;

QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, windowColor());
  p.setColor(QPalette::WindowText, textColor());
  p.setColor(QPalette::Base, QColor(0x1D, 0x1B, 0x20));
  p.setColor(QPalette::AlternateBase, cardColor());
  p.setColor(QPalette::ToolTipBase, toolTipColor());
  p.setColor(QPalette::ToolTipText, textColor());
  p.setColor(QPalette::PlaceholderText, dimTextColor());
  p.setColor(QPalette::Text, textColor());
  p.setColor(QPalette::Button, buttonColor());
  p.setColor(QPalette::ButtonText, textColor());
  p.setColor(QPalette::BrightText, bright(Accent::red));
  p.setColor(QPalette::Highlight, base(Accent::cyan));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Link, bright(Accent::cyan));
  p.setColor(QPalette::Light, QColor(0x4A, 0x47, 0x50));
  p.setColor(QPalette::Midlight, QColor(0x3A, 0x37, 0x40));
  p.setColor(QPalette::Mid, QColor(0x2A, 0x28, 0x2E));
  p.setColor(QPalette::Dark, QColor(0x10, 0x0F, 0x12));
  p.setColor(QPalette::Shadow, Qt::black);
  const QColor disabledText(0x6E, 0x6A, 0x74);
  p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
  p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
  p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x2A, 0x28, 0x2E));
  return p;
}

}  // namespace

QColor base(Accent accent) {
  return shades(accent).base;
}
QColor bright(Accent accent) {
  return shades(accent).bright;
}

QColor withOpacity(QColor color, double opacity) {
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

QColor layered(const QColor& top, const QColor& bottom) {
  const float topAlpha = top.alphaF();
  const float bottomShare = bottom.alphaF() * (1 - topAlpha);
  const float alpha = topAlpha + bottomShare;
  if (alpha <= 0) {
    return Qt::transparent;
  }
  auto mix = [&](float t, float b) { return (t * topAlpha + b * bottomShare) / alpha; };
  return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()),
                          mix(top.blueF(), bottom.blueF()), alpha);
}

QColor windowColor() {
  return QColor(0x14, 0x12, 0x18);
}
QColor titleBarColor() {
  return QColor(0x21, 0x1F, 0x26);
}
QColor cardColor() {
  return QColor(0x2B, 0x29, 0x30);
}
QColor textColor() {
  return QColor(0xE6, 0xE0, 0xE9);
}
QColor dimTextColor() {
  return QColor(0xCA, 0xC4, 0xD0);
}
QColor greyTextColor() {
  return QColor(0x9E, 0x9E, 0x9E);
}

QColor panelFill() {
  return withOpacity(Qt::black, 0.55);
}
QColor buttonColor() {
  return QColor(0x3A, 0x37, 0x40);
}
QColor toolTipColor() {
  return QColor(0x49, 0x45, 0x4F);
}

std::vector<TextOnSurface> textsOnSurfaces(const QColor& picture) {
  const QColor panel = layered(panelFill(), picture);
  const QColor note = withOpacity(Qt::white, 0.7);
  const QColor chance = withOpacity(Qt::white, 0.8);
  std::vector<TextOnSurface> pairs = {
      {"text on the window", textColor(), windowColor(), false},
      {"dim text on the window", dimTextColor(), windowColor(), false},
      {"grey text on the window", greyTextColor(), windowColor(), false},
      {"text on the title bar", textColor(), titleBarColor(), false},
      {"text on a card", textColor(), cardColor(), false},
      {"dim text on a card", dimTextColor(), cardColor(), false},
      {"grey text on a card", greyTextColor(), cardColor(), false},
      {"text on a button", textColor(), buttonColor(), false},
      {"cyan detail on a button", bright(Accent::cyan), buttonColor(), false},
      {"text in a tooltip", textColor(), toolTipColor(), false},
      {"text on a panel", textColor(), panel, false},
      {"grey text on a panel", greyTextColor(), panel, false},
      {"a note on a panel", note, panel, false},
      {"the bust chance on a panel", chance, panel, false},
      {"a note on the window", note, windowColor(), false},
  };
  // The accents colour texts on the window, on cards and on the panels.
  for (const Accent accent : {Accent::cyan, Accent::purple, Accent::green, Accent::red,
                              Accent::orange, Accent::blue, Accent::yellow}) {
    for (const QColor& surface : {windowColor(), cardColor(), panel}) {
      pairs.push_back({"an accent", bright(accent), surface, false});
    }
  }
  return pairs;
}

namespace {

double relativeLuminance(const QColor& color) {
  auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
         0.0722 * linear(color.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void applyTo(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setPalette(darkPalette());
  QFont font = app.font();
  font.setFamilies(kFontFamilies);
  font.setPixelSize(kDefaultFontPixelSize);
  app.setFont(font);
}

void setFontSize(QWidget* widget, int pixelSize, bool bold) {
  QFont font = widget->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  widget->setFont(font);
}

void setTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  widget->setPalette(p);
}

}  // namespace saikoro::theme
