#include "ui/widgets/scrolling_column.hpp"

#include <QVBoxLayout>

namespace saikoro {

namespace {
constexpr int kGap = 12;
constexpr int kMargin = 16;
}  // namespace

namespace {

// The column's content. Rows with wrapped texts are as high as they are at
// the column's width, which the scroll area asks for itself; left to Qt,
// their least height would be the one at their narrowest, and the column
// would scroll though every row fits.
class ColumnContent : public QWidget {
 public:
  QSize minimumSizeHint() const override {
    const QSize least = QWidget::minimumSizeHint();
    return hasHeightForWidth() ? QSize(least.width(), 0) : least;
  }
};

}  // namespace

ScrollingColumn::ScrollingColumn(QWidget* parent) : QScrollArea(parent) {
  auto* content = new ColumnContent;
  m_layout = new QVBoxLayout(content);
  m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  m_layout->setSpacing(kGap);
  m_layout->addStretch();
  m_layout->setSizeConstraint(QLayout::SetNoConstraint);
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
