#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;
class QWidget;

namespace saikoro {

class EmojiLabel;
class FramedBox;

// One line the game has to tell the player outside any screen (a saved run
// that could not be restored, a save that could not be written): shown at
// the bottom of the window, over every screen, for a few seconds. Notices
// posted while one shows are listed under it. The bar's widgets are made
// with the first notice: most launches have none, and the bar's bold text
// would cost the first frame the loading of a font.
class NoticeBar : public QObject {
  Q_OBJECT

 public:
  // Lives as long as `window`, and follows its size.
  explicit NoticeBar(QWidget& window);

  void post(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeBox();
  void place();

  QWidget& m_window;
  EmojiLabel* m_label = nullptr;
  FramedBox* m_box = nullptr;
  QTimer* m_hide;
  QStringList m_lines;  // the notices shown
};

}  // namespace saikoro
