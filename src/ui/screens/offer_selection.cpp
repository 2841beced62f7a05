/*
 * Keeps the card mark and the described record apart: a second tap on the marked card clears both,
 * while changes to the list touch only the mark.
 */
#include "ui/screens/offer_selection.hpp"

namespace saikoro {

void OfferSelection::tap(std::size_t position, const ShopOffer& offer) {
  if (m_position == position) {
    m_selected.reset();
    m_position.reset();
    return;
  }
  m_selected = offer;
  m_position = position;
}

void OfferSelection::offerRemoved(std::size_t position) {
  if (!m_position) {
    return;
  }
  if (*m_position == position) {
    m_position.reset();
  } else if (*m_position > position) {
    --*m_position;
  }
}

void OfferSelection::offersReplaced() {
  m_position.reset();
}

}  // namespace saikoro
