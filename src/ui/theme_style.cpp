#include "ui/theme_style.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/theme.hpp"

namespace saikoro::theme {

namespace {
constexpr qreal kCornerRadius = 6;
}

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const qreal border = buttonBorderWidth();
  if (element != PE_PanelButtonCommand || border <= 0) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const bool enabled = option->state.testFlag(State_Enabled);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const qreal inset = border / 2;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset), kCornerRadius,
                       kCornerRadius);
  painter->fillPath(shape, enabled ? buttonColor().now() : disabledButtonColor().now());
  if (enabled && option->state.testFlag(State_Sunken)) {
    painter->fillPath(shape, pressVeil().now());
  } else if (enabled && option->state.testFlag(State_MouseOver)) {
    painter->fillPath(shape, hoverVeil().now());
  }
  painter->strokePath(
      shape, QPen(enabled ? strongOutlineColor().now() : faintOutlineColor().now(), border));
  painter->restore();
}

}  // namespace saikoro::theme
