#include "ui/widgets/side_part.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace saikoro {

namespace {

// Between the column and the side column.
constexpr int kColumnGap = 12;
// The column's and the side column's shares of the width.
constexpr int kColumnShare = 3;
constexpr int kSideShare = 2;

// A part that does not fill its slot sits above a stretch.
QWidget* makeSlot(bool fills) {
  auto* slot = new QWidget;
  auto* layout = new QVBoxLayout(slot);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (!fills) {
    layout->addStretch(1);
  }
  return slot;
}

}  // namespace

bool isWiderThanTall(const QWidget& window) {
  return window.width() > window.height();
}

SidePart::SidePart(QWidget* view, QWidget* part, bool fills)
    : QObject(view),
      m_view(view),
      m_part(part),
      m_columnSlot(makeSlot(fills)),
      m_sideSlot(makeSlot(fills)),
      m_fills(fills) {
  m_sideSlot->setObjectName(QStringLiteral("sideColumn"));
  m_sideSlot->hide();
  moveTo(m_columnSlot);
  view->installEventFilter(this);
}

void SidePart::layOutBeside(QWidget* column) const {
  auto* layout = new QHBoxLayout(m_view);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kColumnGap);
  layout->addWidget(column, kColumnShare);
  layout->addWidget(m_sideSlot, kSideShare);
}

bool SidePart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_view && event->type() == QEvent::Resize) {
    follow();
  }
  return false;
}

void SidePart::follow() {
  const bool beside = isWiderThanTall(*m_view->window());
  if (beside == m_beside) {
    return;
  }
  m_beside = beside;
  moveTo(beside ? m_sideSlot : m_columnSlot);
  m_sideSlot->setVisible(beside);
  m_columnSlot->setVisible(!beside);
}

void SidePart::moveTo(QWidget* slot) {
  if (QWidget* from = m_part->parentWidget(); from != nullptr && from->layout() != nullptr) {
    from->layout()->removeWidget(m_part);
  }
  static_cast<QVBoxLayout*>(slot->layout())->insertWidget(0, m_part, m_fills ? 1 : 0);
}

}  // namespace saikoro
