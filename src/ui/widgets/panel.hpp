#pragma once

#include <QWidget>

namespace saikoro {

// The framed translucent panel of the run views: black at 55% behind the
// child, a 1-pixel white border at 24%, corners rounded by 12 and a margin of
// 12 on every side. It takes the width its parent gives it.
class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* child, QWidget* parent = nullptr);

  QWidget* child() const { return m_child; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_child;
};

}  // namespace saikoro
