#include "ui/screens/boss_prep_view.hpp"

#include <QVBoxLayout>

#include "core/balance.hpp"
#include "core/models.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/status_panel.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kGap = 10;

ListTile* optionCard(const QString& title, const QString& subtitle, const QString& objectName) {
  auto* card = new ListTile(title, subtitle);
  card->setObjectName(objectName);
  card->setFillColor(theme::panelFill());
  return card;
}

}  // namespace

QString bossHealResultText(const PlayerState& player) {
  const PlayerState healed = bossPrepHealed(player);
  return BossPrepView::tr("HP %1 → %2").arg(player.hp).arg(healed.hp);
}

// The boss is drawn only as its battle starts: the view names the bosses
// that may wait, each with its chance.
QString waitingBossesText(const TextLanguage& language) {
  const auto& bosses = builtInBalance().bosses;
  QStringList names;
  for (const EnemyTemplate& boss : bosses) {
    names << ruleText(language, "enemy", boss.name);
  }
  return BossPrepView::tr("👑 待ち受けるボス：%1のどれか（各%2%）")
      .arg(names.join(BossPrepView::tr("・")))
      .arg(100 / static_cast<int>(bosses.size()));
}

BossPrepView::BossPrepView(const RunWatch& run, const TextLanguage& language, QWidget* parent)
    : RunView(run, language, parent),
      m_status(new StatusPanel(run, language, QStringLiteral("bossPrep"))),
      m_healResult(makeTextLabel(QString(), 14, true, theme::bright(theme::Accent::green))) {
  ListTile* heal = optionCard(tr("回復ポイント（無料）"), tr("最大HPの50%回復（切り捨て）"),
                              QStringLiteral("bossHealCard"));
  bindAction(heal, BossHeal{});
  connect(heal, &ListTile::clicked, this, [this] { dispatch(BossHeal{}); });
  m_healResult->setObjectName(QStringLiteral("bossHealResult"));
  m_healResult->setAttribute(Qt::WA_TransparentForMouseEvents);  // a tap on it heals
  heal->subtitleLabel()->parentWidget()->layout()->addWidget(m_healResult);
  EmojiLabel* bosses = makeTextLabel(waitingBossesText(language), 14);
  bosses->setObjectName(QStringLiteral("waitingBosses"));
  bosses->setWordWrap(true);
  ListTile* shop =
      optionCard(tr("ショップ（通常仕様）"), tr("購入は有料"), QStringLiteral("bossShopCard"));
  bindAction(shop, BossShop{});
  connect(shop, &ListTile::clicked, this, [this] { dispatch(BossShop{}); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(makeTextLabel(tr("👑 ボス直前"), 18, true)));
  column->addSpacing(kGap);
  column->addWidget(new Panel(makeTextLabel(tr("次は最終フロア（BOSS）です。準備する？"), 14)));
  column->addSpacing(kGap);
  column->addWidget(new Panel(bosses));
  column->addSpacing(kGap);
  column->addWidget(m_status);
  column->addSpacing(kGap);
  column->addWidget(heal);
  column->addWidget(shop);
  column->addStretch();
}

void BossPrepView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  m_status->redraw(state);
  m_healResult->setEmojiText(bossHealResultText(state.player));
}

}  // namespace saikoro
