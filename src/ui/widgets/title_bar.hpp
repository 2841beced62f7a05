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
  QString title() const;

  void setBackVisible(bool visible);
  void setBackEnabled(bool enabled);
  void addTrailingControl(QAbstractButton* control);

  // An icon button in the title bar's style, for trailing controls.
  static QToolButton* makeIconButton(const QIcon& icon, const QString& toolTip,
                                     QWidget* parent = nullptr);

 signals:
  void backClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QToolButton* m_back;
  EmojiLabel* m_title;
  QHBoxLayout* m_trailing;
};

}  // namespace saikoro
