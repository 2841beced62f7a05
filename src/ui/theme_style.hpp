#pragma once

#include <QProxyStyle>

#include "ui/theme.hpp"

namespace saikoro::theme {

// The application's style: it holds the look in force, as the application
// holds its palette, and the theme's colours are worked out in that look.
// Fusion, with the buttons of a look that borders its controls drawn flat:
// the button's fill, a veil under the pointer or when pressed, and a clear
// border all round.
class ThemeStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit ThemeStyle(Look look);

  Look look() const { return m_look; }
  void setLook(Look look) { m_look = look; }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  Look m_look;
};

}  // namespace saikoro::theme
