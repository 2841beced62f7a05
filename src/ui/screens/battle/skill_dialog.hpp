#pragma once

#include <optional>

#include "core/models.hpp"
#include "ui/screens/battle/battle_dialog.hpp"

namespace saikoro {

class RunWatch;
class TextLanguage;

// "✨ スキル管理": the owned skills, the selected one's record and, for the
// active skill, its activation or why it cannot be activated now. Shows the
// state it was opened with; an activation calls the controller and closes.
class SkillDialog : public BattleDialog {
  Q_OBJECT

 public:
  // The rules' texts are told in `language`, which outlives the dialog.
  SkillDialog(const GameState& state, const RunWatch& run, const TextLanguage& language,
              QWidget* host);

  std::optional<SkillType> selectedSkill() const { return m_selected; }
  void select(SkillType skill);

 private:
  void rebuild();
  QWidget* skillButtons();
  QWidget* details(SkillType skill);
  void activate(SkillType skill);

  GameState m_state;
  const RunWatch& m_run;
  const TextLanguage& m_language;
  std::optional<SkillType> m_selected;
};

}  // namespace saikoro
