#include "ui/widgets/icon_label.hpp"

#include <QEvent>

namespace saikoro {

IconLabel::IconLabel(QWidget* parent) : QLabel(parent) {}

void IconLabel::showIcon(const QIcon& icon, int size) {
  m_icon = icon;
  m_size = size;
  setFixedSize(size, size);
  draw();
}

void IconLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !m_icon.isNull()) {
    draw();
  }
}

void IconLabel::draw() {
  setPixmap(m_icon.pixmap(QSize(m_size, m_size), devicePixelRatioF()));
}

}  // namespace saikoro
