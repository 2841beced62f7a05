#pragma once

#include "ui/screens/battle/battle_dialog.hpp"

class QPushButton;

namespace saikoro {

// Asks before something the player cannot take back (abandoning a run): a
// message, a red button that confirms, and "キャンセル" (also Escape, or a
// tap outside) that leaves everything as it was. `confirmed` is emitted
// only for the red button.
class ConfirmDialog : public BattleDialog {
  Q_OBJECT

 public:
  ConfirmDialog(const QString& title, const QString& message, const QString& confirmText,
                QWidget* host);

  QPushButton* confirmButton() const { return m_confirm; }

 signals:
  void confirmed();

 private:
  QPushButton* m_confirm;
};

}  // namespace saikoro
