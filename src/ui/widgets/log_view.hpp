#pragma once

#include <QAbstractScrollArea>
#include <map>
#include <memory>
#include <vector>

class QPushButton;
class QTextDocument;

namespace saikoro {

class RunLogModel;

// Shows a RunLogModel's rows top to bottom, each wrapped to the view's width
// with 4 logical pixels below it, and scrolls inside. Rows are measured once
// (again only when the width changes) and only the rows on screen are drawn,
// so new rows cost the same however long the log already is. The newest row
// is on top and the view stays there; a reader who has scrolled away keeps
// the rows in view, and a marker "新着" says that new rows came, until the
// reader is back on top (a tap on the marker goes there).
class LogView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kLineGap = 4;
  // The text size the game's log panels use.
  static constexpr int kFontPixelSize = 13;

  explicit LogView(RunLogModel* model, QWidget* parent = nullptr);
  ~LogView() override;

  RunLogModel* model() const { return m_model; }
  // The height of all rows.
  int contentHeight() const { return m_heightBelow.back(); }
  // The rows wholly or partly on screen, first to last.
  std::vector<int> visibleRows() const;
  // The marker "新着" is shown.
  bool newRowsMarked() const;

 signals:
  void contentHeightChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void rowsInserted(int first, int last);
  void remeasure();
  void updateScrollRange();
  std::unique_ptr<QTextDocument> layoutRow(int row) const;
  // The row laid out, kept from the last paint or from its measuring when
  // there is one: a log line with emoji is slow to lay out again.
  std::unique_ptr<QTextDocument> takeLaidOutRow(int row);
  int textWidth() const;
  // The model's row `row` as its position in the log, oldest first.
  std::size_t entryOf(int row) const;
  void placeMarker();

  RunLogModel* m_model;
  // m_heightBelow[i]: the height of the i oldest entries, which are drawn
  // at the bottom; one more element than there are rows.
  std::vector<int> m_heightBelow{0};
  int m_measuredWidth = -1;
  // Laid-out rows by their entry: the rows last drawn and rows added since.
  std::map<std::size_t, std::unique_ptr<QTextDocument>> m_laidOut;
  QPushButton* m_newRows;
};

}  // namespace saikoro
