#pragma once

#include "ui/widgets/list_tile.hpp"

class QPushButton;

namespace saikoro {

class TextLanguage;
struct ShopOffer;

// One offer of the shop: a bag icon for an item or a sparkle for a skill,
// the offer's name, "価格: {price}G {tag}" and the "購入" button at the
// trailing edge. Blue while it is the selected offer, black at 55%
// otherwise. A tap outside the button emits clicked(). The offer is named in
// the language given.
class ShopOfferCard : public ListTile {
  Q_OBJECT

 public:
  ShopOfferCard(const ShopOffer& offer, const TextLanguage& language, QWidget* parent = nullptr);

  QPushButton* buyButton() const { return m_buy; }
  bool isSelected() const { return m_selected; }
  void setSelected(bool selected);

 private:
  QPushButton* m_buy;
  bool m_selected = false;
};

}  // namespace saikoro
