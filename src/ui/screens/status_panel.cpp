#include "ui/screens/status_panel.hpp"

#include <fmt/format.h>

#include <QHBoxLayout>

#include "core/offers.hpp"
#include "ui/screens/skill_management_dialog.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

StatusPanel::StatusPanel(const RunWatch& run, const TextLanguage& language, const QString& prefix,
                         QWidget* parent)
    : QWidget(parent),
      m_run(run),
      m_language(language),
      m_gold(makeTextLabel(QString(), 14)),
      m_hp(makeTextLabel(QString(), 14)),
      m_skills(new EmojiButton(tr("🔧 スキル管理"))) {
  m_gold->setObjectName(prefix + QStringLiteral("Gold"));
  m_hp->setObjectName(prefix + QStringLiteral("Hp"));
  m_skills->setObjectName(QStringLiteral("skillManagementButton"));
  m_skills->setToolTip(tr("所持スキルの装備を変更"));
  connect(m_skills, &EmojiButton::clicked, this, &StatusPanel::openSkillManagement);

  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  row->addWidget(m_gold);
  row->addWidget(m_hp);
  row->addStretch();
  row->addWidget(m_skills);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new Panel(content));
}

void StatusPanel::redraw(const GameState& state) {
  m_gold->setEmojiText(tr("所持金：%1G").arg(state.gold));
  m_hp->setEmojiText(tr("❤️ HP %1/%2").arg(state.player.hp).arg(state.player.maxHp));
  m_skills->setEnabled(isOffered(state, EquipSkills{state.equippedSkills}));
  m_state = state;
}

void StatusPanel::openSkillManagement() {
  if (m_state) {
    (new SkillManagementDialog(*m_state, m_run, m_language, this))->open();
  }
}

}  // namespace saikoro
