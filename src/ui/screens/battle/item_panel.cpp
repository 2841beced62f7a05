#include "ui/screens/battle/item_panel.hpp"

#include <QVBoxLayout>

#include "core/models.hpp"
#include "core/offers.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

ItemPanel::ItemPanel(QWidget* parent)
    : QWidget(parent),
      m_items(new EmojiButton(tr("アイテム"))),
      m_status(makeTextLabel(QString(), 12)),
      m_giveUp(new EmojiButton(tr("諦める（GAME OVER）"))) {
  m_items->setObjectName(QStringLiteral("itemButton"));
  bindCommand(m_items, Command{CommandName::items});
  m_items->setLeadingIcon(icons::shoppingBag(theme::textColor()), 20);
  m_items->setPadding(16, 10);
  theme::setFontSize(m_items, 16);
  connect(m_items, &EmojiButton::clicked, this, &ItemPanel::itemsClicked);

  m_status->setObjectName(QStringLiteral("itemStatus"));

  m_giveUp->setObjectName(QStringLiteral("giveUpButton"));
  bindAction(m_giveUp, AcceptDeath{});
  m_giveUp->setTint(theme::withOpacity(theme::base(theme::Accent::red), 0.3));
  m_giveUp->setPadding(16, 10);
  connect(m_giveUp, &EmojiButton::clicked, this, &ItemPanel::giveUpClicked);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(m_items);
  column->addWidget(m_status);
  column->addWidget(m_giveUp);
}

void ItemPanel::redraw(const GameState& state) {
  if (state.pendingDeath) {
    m_status->setEmojiText(tr("💀 再振りトークンのみ使用可能"));
    theme::setTextColor(m_status, theme::bright(theme::Accent::red));
  } else if (state.usedItemThisTurn) {
    m_status->setEmojiText(tr("✓ このターン使用済み"));
    theme::setTextColor(m_status, theme::bright(theme::Accent::orange));
  } else {
    m_status->setEmojiText(tr("● 1ターン1個使用可能"));
    theme::setTextColor(m_status, theme::bright(theme::Accent::green));
  }
  m_giveUp->setVisible(isOffered(state, AcceptDeath{}));
}

}  // namespace saikoro
