#include "ui/screens/offer_selection.hpp"

#include <algorithm>

namespace saikoro {

void OfferSelection::tap(std::size_t position) {
  if (m_position == position) {
    m_position.reset();
  } else {
    m_position = position;
  }
}

void OfferSelection::offerRemoved(std::size_t position, std::size_t remaining) {
  if (m_position && *m_position > position) {
    --*m_position;
  }
  keepWithin(remaining);
}

void OfferSelection::offersReplaced(std::size_t count) {
  keepWithin(count);
}

void OfferSelection::keepWithin(std::size_t count) {
  if (!m_position) {
    return;
  }
  if (count == 0) {
    m_position.reset();
  } else {
    m_position = std::min(*m_position, count - 1);
  }
}

}  // namespace saikoro
