#pragma once

#include <QWidget>

namespace saikoro {

class EmojiButton;
class EmojiLabel;
struct GameState;

// The battle view's fourth panel: the item button, whether an item can be
// used this turn, and, while a death is pending, the give-up button.
class ItemPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ItemPanel(QWidget* parent = nullptr);

  void redraw(const GameState& state);

 signals:
  void itemsClicked();
  void giveUpClicked();

 private:
  EmojiButton* m_items;
  EmojiLabel* m_status;
  EmojiButton* m_giveUp;
};

}  // namespace saikoro
