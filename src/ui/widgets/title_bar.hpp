#pragma once

#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QToolButton;

namespace saikoro {

class EmojiLabel;

// The bar at the top of every screen: the back control at its leading edge
// (shown only while a screen lies beneath), the title, and the screen's own
// controls at its trailing edge.
class TitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit TitleBar(const QString& title, QWidget* parent = nullptr);

  void setTitle(const QString& title);
  // A title whose middle part gives way to "…" when the bar is too narrow
  // for the whole, and goes when even that does not fit; the parts before
  // and after it always show whole.
  void setTitle(const QString& lead, const QString& shortenable, const QString& tail);
  // The whole title, as set.
  QString title() const;
  // The title as shown: shortened where the bar is too narrow.
  QString shownTitle() const;

  void setBackVisible(bool visible);
  void setBackEnabled(bool enabled);
  void addTrailingControl(QAbstractButton* control);

  // An icon button in the title bar's style, for trailing controls.
  static QToolButton* makeIconButton(const QIcon& icon, const QString& toolTip,
                                     QWidget* parent = nullptr);

 signals:
  void backClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitTitle();

  QToolButton* m_back;
  EmojiLabel* m_title;
  QHBoxLayout* m_trailing;
  QString m_lead;
  QString m_shortenable;
  QString m_tail;
};

}  // namespace saikoro
