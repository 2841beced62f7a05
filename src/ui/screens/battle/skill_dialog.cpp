#include "ui/screens/battle/skill_dialog.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>

#include "core/game_data.hpp"
#include "core/offers.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/state_watch.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/flow_layout.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

SkillDialog::SkillDialog(const GameState& state, const RunWatch& run, const TextLanguage& language,
                         QWidget* host)
    : RunDialog(tr("✨ スキル管理"), state, run, language, host) {
  setObjectName(QStringLiteral("skillDialog"));
  if (!state.equippedSkills.empty()) {
    m_selected = state.equippedSkills[0];
  }
  rebuild();
}

void SkillDialog::select(SkillType skill) {
  m_selected = skill;
  rebuild();
}

void SkillDialog::rebuild() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(
      makeTextLabel(tr("装備中（%1/2）:").arg(state().equippedSkills.size()), 14, true));
  column->addWidget(skillButtons());
  column->addWidget(divider());
  if (m_selected) {
    column->addWidget(details(*m_selected));
  } else {
    column->addWidget(
        makeTextLabel(tr("スキルを選択してください"), 14, false, theme::greyTextColor()));
  }
  column->addStretch();
  setContent(content);
}

QWidget* SkillDialog::skillButtons() {
  auto* row = new QWidget;
  auto* flow = new FlowLayout(row);
  for (const SkillType skill : state().ownedSkills) {
    const bool equipped = state().equippedSkills.contains(skill);
    const bool selected = skill == m_selected;
    auto* button = new EmojiButton(ruleText(language(), "skill", skillOf(skill).name) +
                                   (equipped ? QStringLiteral(" ★") : QString()));
    button->setObjectName(QStringLiteral("skillChoice_") + fromUtf8(toString(skill)));
    theme::setFontSize(button, 14, equipped);
    if (selected) {
      button->setTint(theme::withOpacity(theme::base(theme::Accent::cyan), 0.3));
    }
    if (equipped) {
      button->setOutline(theme::bright(theme::Accent::cyan), 3);
    } else if (selected) {
      button->setOutline(theme::base(theme::Accent::cyan), 2);
    } else {
      button->setOutline(theme::outlineColor(), 1);
    }
    connect(button, &EmojiButton::clicked, this, [this, skill] { select(skill); });
    flow->addWidget(button);
  }
  return row;
}

QWidget* SkillDialog::details(SkillType skill) {
  const Skill& record = skillOf(skill);
  const bool equipped = state().equippedSkills.contains(skill);
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(
      makeTextLabel(QStringLiteral("✨ ") + ruleText(language(), "skill", record.name), 16, true));
  column->addWidget(makeTextLabel(
      tr("タイプ：%1")
          .arg(record.isPassive ? tr("パッシブ（常時発動）") : tr("アクティブ（手動発動）")),
      14));
  if (!record.isPassive && record.cooldown > 0) {
    column->addWidget(makeTextLabel(tr("クールダウン：%1戦闘").arg(record.cooldown), 14));
  }
  column->addWidget(
      makeTextLabel(tr("効果：%1").arg(ruleText(language(), "skill", record.description)), 14,
                    false, theme::bright(theme::Accent::cyan)));
  column->addWidget(
      equipped
          ? makeTextLabel(tr("装備状態：装備中 ★"), 14, false, theme::bright(theme::Accent::green))
          : makeTextLabel(tr("装備状態：未装備"), 14, false, theme::greyTextColor()));
  column->addSpacing(8);
  if (record.isPassive) {
    column->addWidget(noticeBox(tr("パッシブスキル：装備中は常時発動"), theme::Accent::green,
                                QStringLiteral("passiveNote")));
  } else if (const std::optional<std::string> refusal =
                 withheldReason(state(), ActivateLittleExtra{}, language())) {
    column->addWidget(noticeBox(tr("使用不可：%1").arg(fromUtf8(*refusal)), theme::Accent::orange,
                                QStringLiteral("skillRefusal")));
  } else {
    auto* activate = new EmojiButton(tr("発動する"));
    activate->setObjectName(QStringLiteral("activateSkillButton"));
    bindAction(activate, ActivateLittleExtra{});
    activate->setTint(theme::withOpacity(theme::base(theme::Accent::purple), 0.3));
    connect(activate, &EmojiButton::clicked, this, [this, skill] { this->activate(skill); });
    column->addWidget(activate);
  }
  return box;
}

// Only the little extra is an active skill; any other would close the dialog
// without effect.
void SkillDialog::activate(SkillType skill) {
  if (skill == SkillType::littleExtra) {
    run().dispatch(ActivateLittleExtra{});
  }
  accept();
}

}  // namespace saikoro
