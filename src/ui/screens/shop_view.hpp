#pragma once

#include <optional>
#include <vector>

#include "core/models.hpp"
#include "ui/screens/offer_selection.hpp"
#include "ui/screens/run_view.hpp"

class QPushButton;

namespace saikoro {

class EmojiButton;
class EmojiLabel;
class ScrollingColumn;
class ShopOfferCard;
class RunWatch;
class StatusPanel;

// The shop: the gold and hit points held with the skill management control,
// the reroll button with its rising price (disabled, with the rules' reason
// beside it, while the gold does not cover it), one card
// per offer with its "購入" button, the description of the selected offer
// (beside the offers in a window wider than tall),
// and the way out to the floor's battle. Buying, rerolling and leaving are
// the controller's; the selection is the view's own and lasts as long as
// the view.
class ShopView : public RunView {
  Q_OBJECT

 public:
  ShopView(const RunWatch& run, const TextLanguage& language, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;
  Span span() const override { return Span::columnAndSide; }
  QWidget* hintAnchor(Hint hint) const override;

 private:
  void buy(std::size_t position);
  void focusAfterPurchase(std::size_t position);
  void tapOffer(std::size_t position);
  void followOffers(const ShopOffers& offers, const std::optional<Action>& cause);
  void rebuildCards(const ShopOffers& offers);
  void markCards();
  void showDescription();

  EmojiLabel* m_title;
  StatusPanel* m_status;
  EmojiButton* m_reroll;
  EmojiLabel* m_rerollRefusal;
  ScrollingColumn* m_offerList;
  QWidget* m_descriptionSlot;
  QWidget* m_description = nullptr;
  std::vector<ShopOfferCard*> m_cards;
  std::optional<ShopOffers> m_shownOffers;
  OfferSelection m_selection;
  std::optional<GameState> m_shownState;
};

}  // namespace saikoro
