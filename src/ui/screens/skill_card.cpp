#include "ui/screens/skill_card.hpp"

#include <fmt/format.h>

#include <QBoxLayout>
#include <QLabel>

#include "core/game_data.hpp"
#include "language/qt_text_language.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icon_label.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kMarkSize = 32;

}  // namespace

SkillCard::SkillCard(SkillType skill, const TextLanguage& language, QWidget* parent)
    : Card(parent), m_skill(skill), m_mark(new IconLabel), m_name(new EmojiLabel) {
  const Skill& record = skillOf(skill);
  setAccessibleName(ruleText(language, "skill", record.name));
  addWidget(m_mark, 0, Qt::AlignTop);

  auto* texts = new QWidget;
  auto* column = new QVBoxLayout(texts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  m_name->setEmojiText(ruleText(language, "skill", record.name));
  column->addWidget(m_name);
  column->addSpacing(4);
  const QString kind = record.isPassive ? tr("パッシブ（常時発動）") : tr("アクティブ（手動発動）");
  column->addWidget(makeTextLabel(tr("タイプ：%1").arg(kind), 12));
  if (!record.isPassive && record.cooldown >= 1) {
    column->addWidget(makeTextLabel(tr("CD：%1戦闘").arg(record.cooldown), 12));
  }
  column->addSpacing(4);
  column->addWidget(makeTextLabel(ruleText(language, "skill", record.description), 13, false,
                                  theme::bright(theme::Accent::cyan)));
  addWidget(texts, 1);

  setChosen(false);
}

void SkillCard::setChosen(bool chosen) {
  m_chosen = chosen;
  const QIcon mark = chosen ? icons::filledCheckCircle(theme::bright(theme::Accent::cyan))
                            : icons::circleOutline(theme::withOpacity(theme::iconColor(), 0.54));
  m_mark->showIcon(mark, kMarkSize);
  theme::setFontSize(m_name, 18, chosen);
  setFillColor(chosen ? theme::withOpacity(theme::base(theme::Accent::cyan), 0.3)
                      : theme::cardColor());
}

}  // namespace saikoro
