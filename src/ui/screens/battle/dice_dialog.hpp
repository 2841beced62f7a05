#pragma once

#include "core/models.hpp"
#include "ui/screens/battle/battle_dialog.hpp"
#include "ui/screens/battle/dialog_rules.hpp"

namespace saikoro {

// "現在のサイコロ（{n}面）": the die's faces, its boosts and the faces that
// timed effects add, as they were when it opened. It only shows.
class DiceDialog : public BattleDialog {
  Q_OBJECT

 public:
  // `presetIndex` is the chosen preset's (selectedPresetIndexProvider).
  DiceDialog(const GameState& state, int presetIndex, QWidget* host);

 private:
  DiceDialog(const DiceSummary& summary, QWidget* host);
};

}  // namespace saikoro
