#include "ui/screens/shop_view.hpp"

#include <fmt/format.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/log_text.hpp"
#include "core/models.hpp"
#include "core/offers.hpp"
#include "core/queries.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/offer_description.hpp"
#include "ui/screens/shop_offer_card.hpp"
#include "ui/screens/status_panel.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/side_part.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kGap = 10;

}  // namespace

ShopView::ShopView(const RunWatch& run, const TextLanguage& language, QWidget* parent)
    : RunView(run, language, parent),
      m_title(makeTextLabel(tr("🛒 ショップ（4枠）"), 18, true)),
      m_status(new StatusPanel(run, language, QStringLiteral("shop"))),
      m_reroll(new EmojiButton({})),
      m_rerollRefusal(makeTextLabel(QString(), 13, false, theme::bright(theme::Accent::orange))),
      m_offerList(new ScrollingColumn),
      m_descriptionSlot(new QWidget) {
  m_title->setObjectName(QStringLiteral("shopTitle"));
  m_reroll->setObjectName(QStringLiteral("rerollButton"));
  bindAction(m_reroll, RerollShop{});
  connect(m_reroll, &QPushButton::clicked, this, [this] { dispatch(RerollShop{}); });
  m_rerollRefusal->setObjectName(QStringLiteral("rerollRefusal"));
  m_rerollRefusal->hide();
  auto* rerollRow = new QHBoxLayout;
  rerollRow->setSpacing(kGap);
  rerollRow->addWidget(m_reroll, 1);
  rerollRow->addWidget(m_rerollRefusal, 1);
  m_offerList->setObjectName(QStringLiteral("offerList"));
  m_offerList->setMargin(0);
  m_descriptionSlot->setObjectName(QStringLiteral("descriptionSlot"));
  auto* slotLayout = new QVBoxLayout(m_descriptionSlot);
  slotLayout->setContentsMargins(0, 0, 0, kGap);
  m_descriptionSlot->hide();
  auto* leave = new QPushButton(tr("退出して戦闘へ"));
  leave->setObjectName(QStringLiteral("leaveShopButton"));
  bindAction(leave, LeaveShop{});
  connect(leave, &QPushButton::clicked, this, [this] { dispatch(LeaveShop{}); });

  auto* descriptionPlace = new SidePart(this, m_descriptionSlot, false);
  auto* main = new QWidget;
  auto* column = new QVBoxLayout(main);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(m_title));
  column->addSpacing(kGap);
  column->addWidget(m_status);
  column->addSpacing(kGap);
  column->addLayout(rerollRow);
  column->addSpacing(kGap);
  column->addWidget(m_offerList, 1);
  column->addSpacing(kGap);
  column->addWidget(descriptionPlace->columnSlot());
  column->addWidget(leave);
  descriptionPlace->layOutBeside(main);
}

// Under the title, over the gold and the first offers.
QWidget* ShopView::hintAnchor(Hint hint) const {
  return hint == Hint::shop ? m_title : nullptr;
}

void ShopView::redraw(const GameState& state, const std::optional<Action>& cause) {
  m_status->redraw(state);
  m_reroll->setEmojiText(tr("🔄 リロール (%1G)").arg(rerollCost(state)));
  // The rules answer a reroll without the gold with a line of the log,
  // which the shop does not show: the button says it beside itself instead.
  const std::optional<Refusal> refusal = refusalOf(state, RerollShop{});
  m_reroll->setEnabled(isOffered(state, RerollShop{}) && !refusal);
  m_rerollRefusal->setVisible(refusal && refusal->line);
  if (refusal && refusal->line) {
    m_rerollRefusal->setEmojiText(fromUtf8(logLine(*refusal->line, language())));
  }
  m_shownState = state;
  followOffers(state.shopOffers, cause);
}

// Buying publishes at once: the cards are those of the offers left when the
// call returns.
void ShopView::buy(std::size_t position) {
  const std::size_t offersBefore = m_cards.size();
  dispatch(Buy{static_cast<int>(position)});
  if (m_cards.size() < offersBefore) {
    focusAfterPurchase(position);
  }
}

// The bought card took the focus with it, and Qt would hand it to the next
// button in line (the reroll), which keyboard play cannot see. It goes to
// the offer now in the bought one's place, or the one above when the last
// was bought; with none left, to the view itself.
void ShopView::focusAfterPurchase(std::size_t position) {
  if (m_cards.empty()) {
    setFocus(Qt::OtherFocusReason);
    return;
  }
  ShopOfferCard* next = m_cards[std::min(position, m_cards.size() - 1)];
  // New cards show once control is back in the event loop; this one takes
  // the focus now.
  next->show();
  next->setFocus(Qt::OtherFocusReason);
}

void ShopView::tapOffer(std::size_t position) {
  m_selection.tap(position);
  markCards();
  showDescription();
}

// The offers the view already shows keep their cards. After a purchase the
// list lacks the bought offer; any other new list is made of new offers.
// Either way the selection and its description follow (OfferSelection).
void ShopView::followOffers(const ShopOffers& offers, const std::optional<Action>& cause) {
  if (m_shownOffers && offers == *m_shownOffers) {
    markCards();
    return;
  }
  if (m_shownOffers) {
    const Buy* bought = cause ? std::get_if<Buy>(&*cause) : nullptr;
    if (bought != nullptr) {
      m_selection.offerRemoved(static_cast<std::size_t>(bought->position), offers.size());
    } else {
      m_selection.offersReplaced(offers.size());
    }
  }
  rebuildCards(offers);
  markCards();
  showDescription();
}

void ShopView::rebuildCards(const ShopOffers& offers) {
  m_offerList->clear();
  m_cards.clear();
  for (std::size_t i = 0; i < offers.size(); ++i) {
    auto* card = new ShopOfferCard(offers[i], language());
    card->setObjectName(QStringLiteral("offerCard%1").arg(i));
    card->buyButton()->setObjectName(QStringLiteral("buyButton%1").arg(i));
    bindAction(card->buyButton(), Buy{static_cast<int>(i)});
    connect(card, &ShopOfferCard::clicked, this, [this, i] { tapOffer(i); });
    connect(card->buyButton(), &QPushButton::clicked, this, [this, i] { buy(i); });
    m_offerList->addWidget(card);
    m_cards.push_back(card);
  }
  m_shownOffers = offers;
}

void ShopView::markCards() {
  for (std::size_t i = 0; i < m_cards.size(); ++i) {
    m_cards[i]->setSelected(m_selection.position() == i);
    m_cards[i]->buyButton()->setEnabled(m_shownState &&
                                        isOffered(*m_shownState, Buy{static_cast<int>(i)}));
  }
}

void ShopView::showDescription() {
  if (m_description != nullptr) {
    m_descriptionSlot->layout()->removeWidget(m_description);
    delete m_description;
    m_description = nullptr;
  }
  if (const std::optional<std::size_t> selected = m_selection.position()) {
    m_description = new Panel(buildOfferDescription((*m_shownOffers)[*selected], language()));
    m_description->setObjectName(QStringLiteral("offerDescription"));
    m_descriptionSlot->layout()->addWidget(m_description);
  }
  m_descriptionSlot->setVisible(m_description != nullptr);
}

}  // namespace saikoro
