#include "ui/screens/skill_management_dialog.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>
#include <algorithm>

#include "core/game_data.hpp"
#include "core/offers.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/state_watch.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"
#include "ui/widgets/two_line_button.hpp"

namespace saikoro {

namespace {

// Under a skill's name: its description and any cooldown left.
QString toggleDetail(const GameState& state, SkillType skill, const TextLanguage& language) {
  QString text = ruleText(language, "skill", skillOf(skill).description);
  if (const int cooldown = state.skillCooldowns.valueOr(skill, 0); cooldown > 0) {
    text += SkillManagementDialog::tr("（残りCD: %1戦闘）").arg(cooldown);
  }
  return text;
}

}  // namespace

SkillManagementDialog::SkillManagementDialog(const GameState& state, const RunWatch& run,
                                             const TextLanguage& language, QWidget* host)
    : RunDialog(tr("🔧 スキル管理"), state, run, language, host),
      m_chosen(state.equippedSkills.items()) {
  setObjectName(QStringLiteral("skillManagementDialog"));
  rebuild();
}

std::vector<SkillType> SkillManagementDialog::chosen() const {
  std::vector<SkillType> inOrder;
  for (const SkillType skill : state().ownedSkills) {
    if (std::ranges::find(m_chosen, skill) != m_chosen.end()) {
      inOrder.push_back(skill);
    }
  }
  return inOrder;
}

// Checks no slot limit itself; that rests on the toggles skillToggle disables and on the offer
// check of the confirm button.
void SkillManagementDialog::toggle(SkillType skill) {
  if (const auto found = std::ranges::find(m_chosen, skill); found != m_chosen.end()) {
    m_chosen.erase(found);
  } else {
    m_chosen.push_back(skill);
  }
  rebuild();
}

void SkillManagementDialog::rebuild() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  const std::vector<SkillType> chosenSkills = chosen();
  EmojiLabel* count = makeTextLabel(
      tr("装備するスキル（%1/%2）:").arg(chosenSkills.size()).arg(kSkillSlots), 14, true);
  count->setObjectName(QStringLiteral("equipCount"));
  column->addWidget(count);
  if (state().ownedSkills.empty()) {
    column->addWidget(makeTextLabel(tr("所持スキルなし"), 14, false, theme::greyTextColor()));
  }
  for (const SkillType skill : state().ownedSkills) {
    column->addWidget(skillToggle(skill));
  }
  column->addWidget(divider());
  const EquipSkills equip{SkillList(chosenSkills)};
  if (const auto reason = withheldReason(state(), equip, language())) {
    column->addWidget(noticeBox(tr("変更不可：%1").arg(fromUtf8(*reason)), theme::Accent::orange,
                                QStringLiteral("equipRefusal")));
  }
  auto* confirmButton = new EmojiButton(tr("装備を確定"));
  confirmButton->setObjectName(QStringLiteral("equipSkillsButton"));
  bindAction(confirmButton, equip);
  confirmButton->setTint(theme::withOpacity(theme::base(theme::Accent::cyan), 0.3));
  confirmButton->setEnabled(isOffered(state(), equip) &&
                            chosenSkills != state().equippedSkills.items());
  connect(confirmButton, &EmojiButton::clicked, this, &SkillManagementDialog::confirm);
  column->addWidget(confirmButton);
  column->addStretch();
  setContent(content);
}

// A chosen skill can always be taken off; another is offered while a slot
// is free.
QWidget* SkillManagementDialog::skillToggle(SkillType skill) {
  const bool isChosen = std::ranges::find(m_chosen, skill) != m_chosen.end();
  auto* button = new TwoLineButton(ruleText(language(), "skill", skillOf(skill).name) +
                                       (isChosen ? QStringLiteral(" ★") : QString()),
                                   toggleDetail(state(), skill, language()), isChosen);
  button->setObjectName(QStringLiteral("equipToggle_") + fromUtf8(toString(skill)));
  button->setCheckable(true);
  button->setChecked(isChosen);
  if (!isChosen) {
    std::vector<SkillType> withIt = chosen();
    withIt.push_back(skill);
    button->setEnabled(isOffered(state(), EquipSkills{SkillList(withIt)}));
  }
  connect(button, &QPushButton::clicked, this, [this, skill] { toggle(skill); });
  return button;
}

void SkillManagementDialog::confirm() {
  run().dispatch(EquipSkills{SkillList(chosen())});
  accept();
}

}  // namespace saikoro
