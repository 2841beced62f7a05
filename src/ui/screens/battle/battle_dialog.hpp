#pragma once

#include <QDialog>
#include <functional>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace saikoro {

class DialogScrim;
class EmojiLabel;

// A dialog of the battle view: a titled box over its window, which it dims
// and covers, so nothing beneath can be tapped while it is open. Its content
// is a column and its one action, "閉じる", closes it; so do a tap outside
// the box and the Escape key. It lives in the window itself (not a window of
// its own), so it never blocks the caller: open() shows it and returns.
// It belongs to the view it was opened from (its host) and closes when that
// view goes. Once closed it deletes itself.
class BattleDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Width { full, content };

  BattleDialog(const QString& title, Width width, QWidget* host);

  QString title() const;
  void setTitle(const QString& title);
  QPushButton* closeButton() const { return m_close; }

  void open() override;

 protected:
  // Replaces the content column with `content`; the old one goes away.
  void setContent(QWidget* content);

  // Tells what the player chose, then closes, unless the telling already
  // closed the dialog (by closing the host it belongs to).
  void acceptAfter(const std::function<void()>& tell);

  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DialogScrim;
  enum class Placing { centred, keepTop };
  void place(Placing placing);

  DialogScrim* m_scrim;
  QWidget* m_host;
  Width m_width;
  EmojiLabel* m_title;
  QScrollArea* m_scroll;
  QPushButton* m_close;
};

}  // namespace saikoro
