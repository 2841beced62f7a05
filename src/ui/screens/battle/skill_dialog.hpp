#pragma once

#include <optional>

#include "core/models.hpp"
#include "ui/screens/battle/run_dialog.hpp"

namespace saikoro {

// "✨ スキル管理": the owned skills, the selected one's record and, for the
// active skill, its activation or why it cannot be activated now. Shows the
// state it was opened with; an activation calls the controller and closes.
class SkillDialog : public RunDialog {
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

  std::optional<SkillType> m_selected;
};

}  // namespace saikoro
