#pragma once

class QWidget;

namespace saikoro {

class TextLanguage;
struct ShopOffer;

// The details of a shop offer, left-aligned: for an item its category,
// timing, effect and drawback (none when it has no drawback); for a skill
// its kind, cooldown (active skills only), effect and the note on equipping.
// Under the effect, where the table's text says less than the rule does,
// the rule's exact lines (the doubler's drawback only after a bust while
// armed, the reroll token at 0 hit points …).
// An item missing from the item table shows only "{name} の詳細情報が見つかりません".
// The rules' texts are told in `language`.
QWidget* buildOfferDescription(const ShopOffer& offer, const TextLanguage& language);

}  // namespace saikoro
