#pragma once

#include <vector>

#include "core/models.hpp"
#include "ui/screens/battle/run_dialog.hpp"

namespace saikoro {

// "🔧 スキル管理", between battles: every owned skill with its description,
// each a toggle; at most two are chosen. "装備を確定" equips the chosen ones
// (an EquipSkills action) and closes. Shows the state it was opened with,
// the skills' texts in `language`.
class SkillManagementDialog : public RunDialog {
  Q_OBJECT

 public:
  SkillManagementDialog(const GameState& state, const RunWatch& run, const TextLanguage& language,
                        QWidget* host);

  // The skills chosen so far, in the owned skills' order.
  std::vector<SkillType> chosen() const;
  void toggle(SkillType skill);

 private:
  void rebuild();
  QWidget* skillToggle(SkillType skill);
  void confirm();

  std::vector<SkillType> m_chosen;
};

}  // namespace saikoro
