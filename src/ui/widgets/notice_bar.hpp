#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "ui/notice.hpp"

class QLabel;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace saikoro {

class FramedBox;

// One line the game has to tell the player outside any screen (a saved run
// that could not be restored, a save that could not be written): shown at
// the bottom of the window, over every screen, for a few seconds. Notices
// posted while one shows are listed under it, the latest few only. Each
// notice's sentence wraps; the system's words beneath it (an error text, a
// path) stay on one smaller line, shortened in the middle to fit. The bar's
// widgets are made with the first notice: most launches have none, and the
// bar's bold text would cost the first frame the loading of a font.
class NoticeBar : public QObject {
  Q_OBJECT

 public:
  // Lives as long as `window`, and follows its size.
  explicit NoticeBar(QWidget& window);

  void post(const QString& text, const QString& detail = {});
  void postNotice(const Notice& notice) { post(notice.text, notice.detail); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeBox();
  void fill();
  void place();
  int textWidth() const;

  QWidget& m_window;
  FramedBox* m_box = nullptr;
  QVBoxLayout* m_column = nullptr;
  QTimer* m_hide;
  // A detail line and the whole text it shortens to the bar's width.
  struct DetailLine {
    QLabel* label;
    QString text;
  };

  QList<Notice> m_notices;  // the notices shown, oldest first
  QList<DetailLine> m_details;
};

}  // namespace saikoro
