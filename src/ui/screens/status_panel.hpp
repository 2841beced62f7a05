#pragma once

#include <QWidget>
#include <optional>

#include "core/models.hpp"

namespace saikoro {

class EmojiButton;
class EmojiLabel;
class RunWatch;
class TextLanguage;

// The panel of the views between battles: the gold held, the player's hit
// points and the control "🔧 スキル管理", which opens the skill management
// screen (in `language`). Its labels are named `{prefix}Gold` and
// `{prefix}Hp`.
class StatusPanel : public QWidget {
  Q_OBJECT

 public:
  StatusPanel(const RunWatch& run, const TextLanguage& language, const QString& prefix,
              QWidget* parent = nullptr);

  void redraw(const GameState& state);

 private:
  void openSkillManagement();

  const RunWatch& m_run;
  const TextLanguage& m_language;
  EmojiLabel* m_gold;
  EmojiLabel* m_hp;
  EmojiButton* m_skills;
  std::optional<GameState> m_state;
};

}  // namespace saikoro
