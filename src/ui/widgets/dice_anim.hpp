#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

class QVariantAnimation;

namespace saikoro {

struct AnimationPace;

// The battle view's die: a square tile with the last rolled face (a dash
// before the first roll). Every new roll spins the tile back to upright while
// it grows past its resting size and settles. The battle view hands it the
// face and the battle's roll count on every redraw; a change of either
// restarts the spin, so a repeated face spins too. The spin takes as long as
// `pace` says; at instant speed the die shows the new face at rest at once.
class DiceAnim : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTileSize = 84;
  static constexpr int kDurationMs = 380;  // at normal speed

  explicit DiceAnim(const AnimationPace& pace, QWidget* parent = nullptr);

  void setInputs(std::optional<int> face, int rollCount);

  // The tile's text: the face, or "—".
  QString text() const;
  // The spin's progress, 0 to 1; 0 until the first change of inputs.
  qreal progress() const { return m_progress; }
  bool isSpinning() const;

  // The tile's scale and clockwise turn (radians) at progress t.
  static qreal scaleAt(qreal t);
  static qreal turnAt(qreal t);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A new look draws the die again in its colours.
  void changeEvent(QEvent* event) override;

 private:
  void buildTile();

  std::optional<int> m_face;
  int m_rollCount = 0;
  bool m_hasInputs = false;
  qreal m_progress = 0;
  QPixmap m_tile;  // made when the face changes, drawn at every frame
  QVariantAnimation* m_spin;
  const AnimationPace& m_pace;
};

}  // namespace saikoro
