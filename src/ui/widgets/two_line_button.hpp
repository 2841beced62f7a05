#pragma once

#include <QPushButton>

class QVBoxLayout;

namespace saikoro {

class EmojiLabel;

// A button of two centred lines: a title in size 16 and, under it, a detail
// in size 12 in the cyan accent (a reward choice, a skill to equip).
class TwoLineButton : public QPushButton {
  Q_OBJECT

 public:
  // An empty `detail` leaves the second line out.
  TwoLineButton(const QString& title, const QString& detail, bool boldTitle,
                QWidget* parent = nullptr);

  EmojiLabel* titleLabel() const { return m_title; }
  // The second line, or null without one.
  EmojiLabel* detailLabel() const { return m_detail; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  static EmojiLabel* addText(QVBoxLayout* column, EmojiLabel* text);

  EmojiLabel* m_title;
  EmojiLabel* m_detail = nullptr;
};

}  // namespace saikoro
