#pragma once

#include <QIcon>
#include <QLabel>

namespace saikoro {

// A label showing one of the game's icons at a fixed size, drawn again in
// the new colours when the theme's look changes.
class IconLabel : public QLabel {
  Q_OBJECT

 public:
  explicit IconLabel(QWidget* parent = nullptr);

  void showIcon(const QIcon& icon, int size);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void draw();

  QIcon m_icon;
  int m_size = 0;
};

}  // namespace saikoro
