#pragma once

#include <QString>
#include <vector>

#include "ui/screens/battle/battle_dialog.hpp"

class QLabel;
class QStackedWidget;

namespace saikoro {

class EmojiButton;
class EmojiLabel;
class TextLanguage;

// "📖 遊び方": the rules in a few short pages (the die, ROLL and STOP, a
// bust, the enemy's turn, items and skills, the timed effects, the floors
// and the boss), each with one of the game's own pictures, stepped through
// with "前へ" and "次へ" (← and → on the keyboard). Every number in them is read from the
// rules' tables and questions, as the battle shows them.
class HowToPlayDialog : public BattleDialog {
  Q_OBJECT

 public:
  struct Page {
    QString title;
    QString picture;  // a resource path
    QString text;
  };

  // The rules' names on the pages are told in `language`, which outlives
  // the dialog.
  HowToPlayDialog(const TextLanguage& language, QWidget* host);

  // The pages, in the language shown: the screens' texts in the one tr()
  // reads, the rules' names in `language`.
  static std::vector<Page> pages(const TextLanguage& language);
  int page() const { return m_page; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void build();
  void showPage(int page);

  const TextLanguage& m_language;
  int m_page = 0;
  EmojiLabel* m_heading = nullptr;
  QLabel* m_picture = nullptr;
  QStackedWidget* m_texts = nullptr;
  EmojiLabel* m_count = nullptr;
  EmojiButton* m_previous = nullptr;
  EmojiButton* m_next = nullptr;
};

}  // namespace saikoro
