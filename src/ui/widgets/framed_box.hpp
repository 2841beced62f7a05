#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "ui/theme.hpp"

namespace saikoro {

// How a FramedBox draws itself round its child.
struct Frame {
  theme::Colour fill;
  theme::Colour border;
  qreal borderWidth = 1;
  qreal cornerRadius = 12;
  int margin = 12;  // between the frame and the child, on every side
};

// A rounded, filled and bordered box holding one child: the run views'
// panels, and the tinted boxes of the battle view and its dialogs.
class FramedBox : public QWidget {
  Q_OBJECT

 public:
  FramedBox(QWidget* child, const Frame& frame, QWidget* parent = nullptr);

  QWidget* child() const { return m_child; }
  const Frame& frame() const { return m_frame; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap drawnFrame(qreal ratio) const;

  QWidget* m_child;
  Frame m_frame;
  // The frame at the box's size in the look in force, drawn again when
  // either changes.
  QPixmap m_drawn;
  theme::Look m_drawnLook = theme::Look::standard;
};

}  // namespace saikoro
