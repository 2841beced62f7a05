#pragma once

#include <cstdint>

#include "ui/screens/battle/battle_dialog.hpp"

class QLineEdit;
class QPushButton;

namespace saikoro {

class EmojiLabel;

// Seeded runs: a field for the seed of the next run with
// "このシードで遊ぶ", and today's daily run. A text that is not a seed is
// refused in the dialog, which stays open; a seed is told by `chosen`, the
// daily run by `dailyChosen`, and either closes it.
class SeedDialog : public BattleDialog {
  Q_OBJECT

 public:
  // `daily`: the text of the daily run's button (its date and seed).
  SeedDialog(const QString& daily, QWidget* host);

  QLineEdit* input() const { return m_input; }
  QPushButton* confirmButton() const { return m_confirm; }
  QPushButton* dailyButton() const { return m_daily; }

 signals:
  void chosen(std::uint64_t seed);
  void dailyChosen();

 private:
  void confirm();

  QLineEdit* m_input;
  QPushButton* m_confirm;
  QPushButton* m_daily;
  EmojiLabel* m_error;
};

}  // namespace saikoro
