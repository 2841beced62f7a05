#pragma once

#include <optional>

#include "core/models.hpp"
#include "ui/screens/battle/run_dialog.hpp"

namespace saikoro {

// "🎒 アイテム": every item kind with its count, those held first and the
// others dimmed; the selected one's name, its use button or why it cannot
// be used now (in one place whatever the item), and its details.
// Shows the state it was opened with; a use calls the controller and closes.
class ItemScreen : public RunDialog {
  Q_OBJECT

 public:
  // The rules' texts are told in `language`, which outlives the dialog.
  ItemScreen(const GameState& state, const RunWatch& run, const TextLanguage& language,
             QWidget* host);

  std::optional<ItemType> selectedItem() const { return m_selected; }
  void select(ItemType item);

 private:
  void rebuild();
  QWidget* itemButtons();
  QWidget* details(ItemType item);

  std::optional<ItemType> m_selected;
};

}  // namespace saikoro
