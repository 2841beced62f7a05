#pragma once

#include <cstddef>
#include <optional>

namespace saikoro {

// The shop view's selected offer, by its position in the shop's list. Two
// offers of the same item are different offers, so the selection follows
// positions: buying the offer at position i removes it and moves every later
// offer down by one. The description panel always describes an offer on
// show: when the selected offer goes (bought, or the whole list rerolled),
// the selection moves to the offer now in its place, or to the last one
// when it was last, and clears only when no offer is left.
class OfferSelection {
 public:
  // A tap on the card at `position`: selects its offer, or clears the
  // selection when that offer is the selected one.
  void tap(std::size_t position);

  // The offer at `position` was bought; `remaining` offers are left.
  void offerRemoved(std::size_t position, std::size_t remaining);

  // The list was replaced by `count` new offers.
  void offersReplaced(std::size_t count);

  // The position of the selected offer, absent when none is selected.
  std::optional<std::size_t> position() const { return m_position; }

 private:
  void keepWithin(std::size_t count);

  std::optional<std::size_t> m_position;
};

}  // namespace saikoro
