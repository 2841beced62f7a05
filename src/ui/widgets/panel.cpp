#include "ui/widgets/panel.hpp"

#include "ui/theme.hpp"

namespace saikoro {

namespace {

Frame panelFrame() {
  return Frame{.fill = theme::panelFill(),
               .border = theme::outlineColor(),
               .borderWidth = 1,
               .cornerRadius = 12,
               .margin = 12};
}

}  // namespace

Panel::Panel(QWidget* child, QWidget* parent) : FramedBox(child, panelFrame(), parent) {
  // The child's vertical policy is read here, so set it before making the panel; `child` must not
  // be null.
  setSizePolicy(QSizePolicy::Expanding, child->sizePolicy().verticalPolicy());
}

}  // namespace saikoro
