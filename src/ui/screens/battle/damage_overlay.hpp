#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

class QVariantAnimation;

namespace saikoro {

struct AnimationPace;

// The battle view's damage feedback, over the whole view and letting every
// tap through: a red layer for 300 ms and a "-{amount}" that fades in, rises
// and fades out over 800 ms. Each trigger sets both and schedules its own two
// timers, which clear their flag even if a later trigger set it again. A
// trigger while the number shows changes the amount and lets the motion go
// on. While `pace` reduces the screen's effects there is no red layer and
// the number stands still where it would start, wholly shown, for as long.
// Only what changes is repainted: the whole view when the red layer comes
// and goes, and at each frame of the motion the number's old and new
// places.
class DamageOverlay : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFlashMs = 300;
  static constexpr int kNumberMs = 800;

  explicit DamageOverlay(const AnimationPace& pace, QWidget* parent = nullptr);

  void trigger(int amount);

  bool isFlashShown() const { return m_showFlash; }
  bool isNumberShown() const { return m_showNumber && m_amount.has_value(); }
  // "-{amount}", or "" when no amount was ever set.
  QString numberText() const;
  // The number's motion, 0 to 1.
  qreal numberProgress() const { return m_progress; }
  bool isNumberMoving() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the number is drawn at the motion's present progress: its top
  // left corner, and the pixels it touches.
  QPointF numberPlace() const;
  QRect numberRect() const;
  void setProgress(qreal progress);

  const AnimationPace& m_pace;
  bool m_showFlash = false;
  bool m_still = false;  // the number shown without motion
  bool m_showNumber = false;
  std::optional<int> m_amount;
  qreal m_progress = 0;
  QPixmap m_number;  // the number with its shadow, made when the amount changes
  // From the top middle of the whole picture of the number to the corner
  // of its visible part.
  QPointF m_numberInset;
  QVariantAnimation* m_motion;
};

}  // namespace saikoro
