#include "ui/screens/battle/skill_panel.hpp"

#include <fmt/format.h>

#include <QBoxLayout>
#include <QLabel>
#include <string>
#include <vector>

#include "core/game_data.hpp"
#include "core/models.hpp"
#include "core/offers.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/widgets/card.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icon_label.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kIconSize = 20;

QString skillNames(const SkillList& skills, const TextLanguage& language) {
  QStringList names;
  for (const SkillType skill : skills) {
    names.push_back(ruleText(language, "skill", skillOf(skill).name));
  }
  return names.join(QStringLiteral(", "));
}

}  // namespace

SkillPanel::SkillPanel(const TextLanguage& language, QWidget* parent)
    : QWidget(parent),
      m_language(language),
      m_row(new Card),
      m_icon(new IconLabel),
      m_title(new EmojiLabel),
      m_littleExtra(new EmojiButton(QString())),
      m_passiveNote(
          makeTextLabel(tr("パッシブスキル（常時発動）"), 12, false, theme::greyTextColor())) {
  m_row->setObjectName(QStringLiteral("skillRow"));
  bindCommand(m_row, Command{CommandName::skills});
  m_row->setFillColor(theme::noFill());
  m_row->contentLayout()->setContentsMargins(4, 4, 4, 4);
  m_row->contentLayout()->setSpacing(8);
  m_title->setObjectName(QStringLiteral("skillRowText"));
  m_title->setWordWrap(true);
  auto* info = new IconLabel;
  info->showIcon(icons::info(theme::dimTextColor()), kIconSize);
  m_row->addWidget(m_icon, 0, Qt::AlignVCenter);
  m_row->addWidget(m_title, 1);
  m_row->addWidget(info, 0, Qt::AlignVCenter);
  connect(m_row, &Card::clicked, this, &SkillPanel::skillRowClicked);

  m_littleExtra->setObjectName(QStringLiteral("littleExtraButton"));
  bindAction(m_littleExtra, ActivateLittleExtra{});
  connect(m_littleExtra, &EmojiButton::clicked, this, &SkillPanel::littleExtraClicked);
  m_passiveNote->setObjectName(QStringLiteral("passiveSkillNote"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(m_row);
  column->addWidget(m_littleExtra);
  column->addWidget(m_passiveNote);
}

void SkillPanel::redraw(const GameState& state) {
  const SkillList& skills = state.equippedSkills;
  if (skills.empty()) {
    m_icon->showIcon(icons::sparkle(theme::greyTextColor()), kIconSize);
    m_title->setEmojiText(tr("スキル: 未装備"));
    theme::setFontSize(m_title, 14, false);
    theme::setTextColor(m_title, theme::greyTextColor());
    m_littleExtra->hide();
    m_passiveNote->hide();
    return;
  }
  m_icon->showIcon(icons::sparkle(theme::bright(theme::Accent::purple)), kIconSize);
  m_title->setEmojiText(
      tr("スキル（%1/2）: %2").arg(skills.size()).arg(skillNames(skills, m_language)));
  theme::setFontSize(m_title, 14, true);
  theme::setTextColor(m_title, theme::textColor());

  const bool hasLittleExtra = skills.contains(SkillType::littleExtra);
  m_littleExtra->setVisible(hasLittleExtra);
  m_passiveNote->setVisible(!hasLittleExtra);
  if (hasLittleExtra) {
    const int cooldown = state.skillCooldowns.valueOr(SkillType::littleExtra, 0);
    const bool ready = isOffered(state, ActivateLittleExtra{});
    m_littleExtra->setEmojiText(ready ? tr("✨ 少しの追加：発動")
                                      : tr("少しの追加 CD: %1戦闘").arg(cooldown));
    m_littleExtra->setTint(
        ready ? std::optional(theme::withOpacity(theme::base(theme::Accent::purple), 0.3))
              : std::nullopt);
    m_littleExtra->setEnabled(ready);
  }
}

}  // namespace saikoro
