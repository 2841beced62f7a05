#pragma once

#include <QColor>
#include <QPushButton>
#include <optional>

class QHBoxLayout;
class QLabel;

namespace saikoro {

class EmojiLabel;

// A push button whose label shows its emoji in colour (QPushButton itself
// draws plain text only). Optionally it has a leading icon, or a flat tinted
// fill in place of the theme's button look.
class EmojiButton : public QPushButton {
  Q_OBJECT

 public:
  explicit EmojiButton(const QString& text, QWidget* parent = nullptr);

  void setEmojiText(const QString& text);
  const QString& plainText() const;

  void setLeadingIcon(const QIcon& icon, int size);
  void setTint(const QColor& color);
  void setPadding(int horizontal, int vertical);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QHBoxLayout* m_layout;
  QLabel* m_icon;
  EmojiLabel* m_label;
  std::optional<QColor> m_tint;
};

}  // namespace saikoro
