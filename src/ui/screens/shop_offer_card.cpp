#include "ui/screens/shop_offer_card.hpp"

#include <fmt/format.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/models.hpp"
#include "language/qt_text_language.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icon_label.hpp"
#include "ui/widgets/icons.hpp"

namespace saikoro {

namespace {

constexpr int kIconSize = 28;

bool isSkillOffer(const ShopOffer& offer) {
  return offer.skillType.has_value();
}

QString priceLine(const ShopOffer& offer) {
  return ShopOfferCard::tr("価格: %1G %2")
      .arg(offer.price)
      .arg(isSkillOffer(offer) ? ShopOfferCard::tr("（スキル）") : QString());
}

}  // namespace

ShopOfferCard::ShopOfferCard(const ShopOffer& offer, const TextLanguage& language, QWidget* parent)
    : ListTile(ruleText(language, offer.skillType ? "skill" : "item", offer.name), priceLine(offer),
               parent),
      m_buy(new QPushButton(tr("購入"))) {
  auto* icon = new IconLabel;
  const QIcon picture = isSkillOffer(offer) ? icons::sparkle(theme::bright(theme::Accent::cyan))
                                            : icons::shoppingBag(theme::iconColor());
  icon->showIcon(picture, kIconSize);
  icon->setObjectName(QStringLiteral("offerIcon"));
  icon->setAccessibleName(isSkillOffer(offer) ? QStringLiteral("sparkle") : QStringLiteral("bag"));
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  contentLayout()->insertWidget(0, icon, 0, Qt::AlignVCenter);

  // The button takes its own taps; the rest of the card selects the offer.
  m_buy->setCursor(Qt::PointingHandCursor);
  contentLayout()->addWidget(m_buy, 0, Qt::AlignVCenter);
  setSelected(false);
}

// The selection's blue lies over the usual dark fill, so the shop's picture
// shows through the selected card no more than through the others.
void ShopOfferCard::setSelected(bool selected) {
  m_selected = selected;
  const theme::Colour dark = theme::panelFill();
  setFillColor(selected
                   ? theme::layered(theme::withOpacity(theme::base(theme::Accent::blue), 0.3), dark)
                   : dark);
}

}  // namespace saikoro
