#pragma once

#include <QWidget>
#include <optional>

#include "core/models.hpp"

namespace saikoro {

class EmojiButton;
class EmojiLabel;
class RunWatch;

// The panel of the views between battles: the gold held, the player's hit
// points and the control "🔧 スキル管理", which opens the skill management
// screen. Its labels are named `{prefix}Gold` and `{prefix}Hp`.
class StatusPanel : public QWidget {
  Q_OBJECT

 public:
  StatusPanel(const RunWatch& run, const QString& prefix, QWidget* parent = nullptr);

  void redraw(const GameState& state);

 private:
  void openSkillManagement();

  const RunWatch& m_run;
  EmojiLabel* m_gold;
  EmojiLabel* m_hp;
  EmojiButton* m_skills;
  std::optional<GameState> m_state;
};

}  // namespace saikoro
