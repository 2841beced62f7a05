#pragma once

#include <cstddef>
#include <optional>

#include "core/models.hpp"

namespace saikoro {

// The shop view's selected offer. A selection is one offer, not the item it
// offers: two offers of the same item are different offers. Offers are plain
// values here, so the selection follows its offer by position in the shop's
// list: buying the offer at position i removes it and moves every later
// offer down by one, and any other new list (a reroll) holds only new
// offers. The selected offer's record is kept for the description panel
// until the next tap, also once its card is gone.
class OfferSelection {
 public:
  // A tap on the card at `position`: selects its offer, or clears the
  // selection when that offer is the selected one.
  void tap(std::size_t position, const ShopOffer& offer);

  // The list became the previous one without the offer at `position`.
  void offerRemoved(std::size_t position);

  // The list was replaced by new offers: no card is the selected one.
  void offersReplaced();

  // The record whose description is shown, if any.
  const std::optional<ShopOffer>& selected() const { return m_selected; }

  // The position of the selected offer's card, absent when no card in the
  // current list is the selected offer.
  std::optional<std::size_t> markedPosition() const { return m_position; }

 private:
  std::optional<ShopOffer> m_selected;
  std::optional<std::size_t> m_position;
};

}  // namespace saikoro
