#pragma once

#include <QColor>
#include <QPushButton>
#include <optional>

#include "ui/theme.hpp"

class QHBoxLayout;

namespace saikoro {

class EmojiLabel;
class IconLabel;

// A push button whose label shows its emoji in colour (QPushButton itself
// draws plain text only). Optionally it has a leading icon, or a flat look in
// place of the theme's button look: a tinted fill, an outline, or both. Its
// colours follow a change of look.
class EmojiButton : public QPushButton {
  Q_OBJECT

 public:
  explicit EmojiButton(const QString& text, QWidget* parent = nullptr);

  void setEmojiText(const QString& text);
  const QString& plainText() const;

  void setLeadingIcon(const QIcon& icon, int size);
  // The flat look's fill; absent (with no outline) restores the theme's look.
  void setTint(std::optional<theme::Colour> colour);
  std::optional<QColor> tint() const;
  // The flat look's border, drawn inside the button's edge; a width of 0
  // removes it.
  void setOutline(const theme::Colour& colour, qreal width);
  QColor outlineColor() const { return m_outline; }
  qreal outlineWidth() const { return m_outlineWidth; }
  void setPadding(int horizontal, int vertical);
  // A long label wraps onto more lines where the button is narrow, and the
  // button grows as high as they need.
  void setWordWrap(bool wrap);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QHBoxLayout* m_layout;
  IconLabel* m_icon;
  EmojiLabel* m_label;
  std::optional<theme::Colour> m_tint;
  theme::Colour m_outline;
  qreal m_outlineWidth = 0;
};

}  // namespace saikoro
