#include "ui/widgets/log_view.hpp"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/accessibility/log_accessible.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/run_log_model.hpp"

namespace saikoro {

LogView::LogView(RunLogModel* model, QWidget* parent)
    : QAbstractScrollArea(parent), m_model(model), m_newRows(new QPushButton(this)) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(20);
  connect(model, &RunLogModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); });
  connect(model, &RunLogModel::modelReset, this, [this] { remeasure(); });
  m_newRows->setObjectName(QStringLiteral("newLogLinesMarker"));
  m_newRows->setText(tr("▲ 新着"));
  m_newRows->setCursor(Qt::PointingHandCursor);
  m_newRows->setFocusPolicy(Qt::NoFocus);
  theme::setFontSize(m_newRows, 12, true);
  m_newRows->hide();
  connect(m_newRows, &QPushButton::clicked, this, [this] { verticalScrollBar()->setValue(0); });
}

bool LogView::newRowsMarked() const {
  return !m_newRows->isHidden();
}

// Top right, over the rows, clear of the scroll bar.
void LogView::placeMarker() {
  m_newRows->adjustSize();
  const QRect area = viewport()->geometry();
  m_newRows->move(area.right() - m_newRows->width() - 4, area.top() + 4);
  m_newRows->raise();
}

LogView::~LogView() = default;

// Text is laid out as if the scroll bar were always there, so that its
// coming and going never changes the rows' heights.
int LogView::textWidth() const {
  return std::max(1, width() - verticalScrollBar()->sizeHint().width());
}

std::size_t LogView::entryOf(int row) const {
  return static_cast<std::size_t>(m_model->rowCount() - 1 - row);
}

std::unique_ptr<QTextDocument> LogView::layoutRow(int row) const {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(font());
  document->setDocumentMargin(0);
  document->setHtml(emojiRichText(m_model->line(row)));
  // Keep the shaped glyphs after the layout, so that drawing the row does
  // not shape its text (and decode its emoji) again.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    block.layout()->setCacheEnabled(true);
  }
  document->setTextWidth(textWidth());
  return document;
}

// New rows are the newest entries: their heights go on top of the stack.
// When the reader has scrolled down, the view moves with the rows it shows.
void LogView::rowsInserted(int first, int last) {
  if (first == 0) {
    LogAccessible::announceNewLines(this, last + 1);
  }
  if (first != 0 || m_measuredWidth != textWidth()) {
    remeasure();
    return;
  }
  const int before = contentHeight();
  for (int row = last; row >= first; --row) {
    auto document = layoutRow(row);
    const int height = static_cast<int>(std::ceil(document->size().height())) + kLineGap;
    m_heightBelow.push_back(m_heightBelow.back() + height);
    m_laidOut[entryOf(row)] = std::move(document);
  }
  QScrollBar* bar = verticalScrollBar();
  const int scrolled = bar->value();
  updateScrollRange();
  if (scrolled > 0) {
    bar->setValue(scrolled + contentHeight() - before);
    placeMarker();
    m_newRows->show();
  }
  viewport()->update();
  emit contentHeightChanged();
}

void LogView::remeasure() {
  m_measuredWidth = textWidth();
  m_laidOut.clear();
  const int rows = m_model->rowCount();
  m_heightBelow.assign(1, 0);
  m_heightBelow.reserve(static_cast<std::size_t>(rows) + 1);
  for (int row = rows - 1; row >= 0; --row) {
    const int height = static_cast<int>(std::ceil(layoutRow(row)->size().height())) + kLineGap;
    m_heightBelow.push_back(m_heightBelow.back() + height);
  }
  updateScrollRange();
  viewport()->update();
  emit contentHeightChanged();
}

void LogView::updateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(viewport()->height());
  bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
}

void LogView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (textWidth() != m_measuredWidth) {
    remeasure();
  } else {
    updateScrollRange();
  }
  placeMarker();
}

void LogView::scrollContentsBy(int, int) {
  if (verticalScrollBar()->value() == 0) {
    m_newRows->hide();
  }
  viewport()->update();
}

std::vector<int> LogView::visibleRows() const {
  // Entry i (oldest first) spans [total - below[i+1], total - below[i]).
  const int total = contentHeight();
  const int top = verticalScrollBar()->value();
  const int bottom = top + viewport()->height();
  // The newest entry on screen: the last i with below[i] < total - top.
  const auto newest = std::lower_bound(m_heightBelow.begin(), m_heightBelow.end(), total - top);
  // The oldest: the first i with below[i+1] > total - bottom.
  const auto oldest = std::upper_bound(m_heightBelow.begin(), m_heightBelow.end(), total - bottom);
  std::vector<int> rows;
  const int rowCount = m_model->rowCount();
  const auto newestEntry = static_cast<int>(newest - m_heightBelow.begin()) - 1;
  const auto oldestEntry = std::max(0, static_cast<int>(oldest - m_heightBelow.begin()) - 1);
  for (int entry = newestEntry; entry >= oldestEntry; --entry) {
    rows.push_back(rowCount - 1 - entry);
  }
  return rows;
}

void LogView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette();
  context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
  const int total = contentHeight();
  const int top = verticalScrollBar()->value();
  std::map<std::size_t, std::unique_ptr<QTextDocument>> drawn;
  for (const int row : visibleRows()) {
    const std::size_t entry = entryOf(row);
    const int y = total - m_heightBelow[entry + 1] - top;
    auto document = takeLaidOutRow(row);
    p.save();
    p.translate(0, y);
    document->documentLayout()->draw(&p, context);
    p.restore();
    drawn[entry] = std::move(document);
  }
  m_laidOut = std::move(drawn);
}

std::unique_ptr<QTextDocument> LogView::takeLaidOutRow(int row) {
  const auto kept = m_laidOut.find(entryOf(row));
  if (kept == m_laidOut.end()) {
    return layoutRow(row);
  }
  auto document = std::move(kept->second);
  m_laidOut.erase(kept);
  return document;
}

}  // namespace saikoro
