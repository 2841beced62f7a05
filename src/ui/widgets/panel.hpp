#pragma once

#include "ui/widgets/framed_box.hpp"

namespace saikoro {

// The framed translucent panel of the run views: black at 55% behind the
// child, a 1-pixel white border at 24%, corners rounded by 12 and a margin of
// 12 on every side. It takes the width its parent gives it.
class Panel : public FramedBox {
  Q_OBJECT

 public:
  explicit Panel(QWidget* child, QWidget* parent = nullptr);
};

}  // namespace saikoro
