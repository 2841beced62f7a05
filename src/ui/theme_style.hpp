#pragma once

#include <QProxyStyle>

namespace saikoro::theme {

// Fusion, with the buttons of a look that borders its controls drawn flat:
// the button's fill, a veil under the pointer or when pressed, and a clear
// border all round.
class ThemeStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ThemeStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace saikoro::theme
