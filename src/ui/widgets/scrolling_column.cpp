#include "ui/widgets/scrolling_column.hpp"

#include <QVBoxLayout>

namespace saikoro {

namespace {
constexpr int kGap = 12;
constexpr int kMargin = 16;
}  // namespace

ScrollingColumn::ScrollingColumn(QWidget* parent) : QScrollArea(parent) {
  auto* content = new QWidget;
  m_layout = new QVBoxLayout(content);
  m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  m_layout->setSpacing(kGap);
  m_layout->addStretch();
  // The rows' height is what they take at the column's width. Left to the
  // layout, the column would be as high as its wrapped texts are at their
  // narrowest, and scroll though every row fits.
  m_layout->setSizeConstraint(QLayout::SetNoConstraint);
  content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  setWidget(content);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Transparent, so the screen's background shows through.
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
}

void ScrollingColumn::addWidget(QWidget* widget) {
  m_layout->insertWidget(m_layout->count() - 1, widget);
}

void ScrollingColumn::setMargin(int margin) {
  m_layout->setContentsMargins(margin, margin, margin, margin);
}

void ScrollingColumn::clear() {
  while (m_layout->count() > 1) {
    QLayoutItem* item = m_layout->takeAt(0);
    item->widget()->hide();
    item->widget()->deleteLater();
    delete item;
  }
}

bool ScrollingColumn::focusNextPrevChild(bool next) {
  const QWidget* leaving = focusWidget();
  if (leaving != nullptr && (!leaving->isEnabled() || !leaving->isVisible())) {
    return QWidget::focusNextPrevChild(next);
  }
  return QScrollArea::focusNextPrevChild(next);
}

}  // namespace saikoro
