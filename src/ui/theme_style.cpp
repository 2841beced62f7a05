#include "ui/theme_style.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/theme_looks.hpp"

namespace saikoro::theme {

namespace {
constexpr qreal kCornerRadius = 6;
}

ThemeStyle::ThemeStyle(Look look)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_look(look) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const LookColours& colours = coloursOf(m_look);
  const qreal border = colours.buttonBorderWidth;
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
  painter->fillPath(shape, enabled ? colours.button : colours.disabledButton);
  if (enabled && option->state.testFlag(State_Sunken)) {
    painter->fillPath(shape, colours.pressVeil);
  } else if (enabled && option->state.testFlag(State_MouseOver)) {
    painter->fillPath(shape, colours.hoverVeil);
  }
  painter->strokePath(shape, QPen(enabled ? colours.strongOutline : colours.faintOutline, border));
  painter->restore();
}

}  // namespace saikoro::theme
