#include "ui/screens/battle/item_screen.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/game_data.hpp"
#include "core/offers.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/state_watch.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/flow_layout.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

// A kind listed with a count of 0 does not count as held: {potion: 0} gives false just as an empty
// inventory does, and one entry of 1 is enough for true.
bool holdsAnything(const Inventory& inventory) {
  return std::any_of(inventory.begin(), inventory.end(),
                     [](const auto& entry) { return entry.second != 0; });
}

// Every item kind, those held first; each part keeps the table's order.
std::vector<ItemType> heldFirst(const Inventory& inventory) {
  constexpr auto kinds = allValues<ItemType>();
  std::vector<ItemType> items(kinds.begin(), kinds.end());
  std::stable_partition(items.begin(), items.end(),
                        [&inventory](ItemType item) { return inventory.valueOr(item, 0) > 0; });
  return items;
}

}  // namespace

ItemScreen::ItemScreen(const GameState& state, const RunWatch& run, const TextLanguage& language,
                       QWidget* host)
    : RunDialog(tr("🎒 アイテム"), state, run, language, host) {
  setObjectName(QStringLiteral("itemScreen"));
  rebuild();
}

void ItemScreen::select(ItemType item) {
  m_selected = item;
  rebuild();
}

void ItemScreen::rebuild() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  column->addWidget(makeTextLabel(tr("所持アイテム:"), 14, true));
  if (holdsAnything(state().inventory)) {
    column->addWidget(itemButtons());
  } else {
    EmojiLabel* none = makeTextLabel(tr("所持アイテムなし"), 14, false, theme::greyTextColor());
    none->setObjectName(QStringLiteral("noItems"));
    column->addWidget(none);
  }
  column->addWidget(divider());
  if (m_selected) {
    column->addWidget(details(*m_selected));
  } else {
    column->addWidget(
        makeTextLabel(tr("アイテムを選択してください"), 14, false, theme::greyTextColor()));
  }
  column->addStretch();
  setContent(content);
}

QWidget* ItemScreen::itemButtons() {
  auto* row = new QWidget;
  auto* flow = new FlowLayout(row);
  for (const ItemType item : heldFirst(state().inventory)) {
    const int count = state().inventory.valueOr(item, 0);
    auto* button =
        new EmojiButton(tr("%1 x%2").arg(ruleText(language(), "item", itemName(item))).arg(count));
    button->setObjectName(QStringLiteral("itemChoice_") + fromUtf8(toString(item)));
    // An item not held stays readable, dimmed.
    if (count == 0) {
      theme::setTextColor(button, theme::greyTextColor());
    }
    if (item == m_selected) {
      button->setTint(theme::withOpacity(theme::base(theme::Accent::blue), 0.3));
      button->setOutline(theme::bright(theme::Accent::blue), 2);
    } else {
      button->setOutline(count == 0 ? theme::faintOutlineColor() : theme::outlineColor(), 1);
    }
    connect(button, &EmojiButton::clicked, this, [this, item] { select(item); });
    flow->addWidget(button);
  }
  return row;
}

QWidget* ItemScreen::details(ItemType item) {
  const std::string_view name = itemName(item);
  const std::optional<ItemSpecX> entry = findItemEntry(name);
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(
      makeTextLabel(QStringLiteral("📋 ") + ruleText(language(), "item", name), 16, true));
  // The use button (or why not) comes right under the one-line name: the
  // lines below differ from item to item, and it must not move with them.
  if (const std::optional<std::string> refusal =
          withheldReason(state(), UseItem{item}, language())) {
    column->addWidget(noticeBox(tr("使用不可：%1").arg(fromUtf8(*refusal)), theme::Accent::orange,
                                QStringLiteral("itemRefusal")));
  } else {
    auto* use = new EmojiButton(tr("使用する"));
    use->setObjectName(QStringLiteral("useItemButton"));
    bindAction(use, UseItem{item});
    use->setTint(theme::withOpacity(theme::base(theme::Accent::green), 0.3));
    connect(use, &EmojiButton::clicked, this, [this, item] {
      run().dispatch(UseItem{item});
      accept();
    });
    column->addWidget(use);
  }
  column->addSpacing(4);
  if (entry) {
    column->addWidget(
        makeTextLabel(tr("カテゴリ：%1").arg(ruleText(language(), "item", entry->category)), 14));
    column->addWidget(makeTextLabel(
        tr("使用タイミング：%1").arg(ruleText(language(), "item", entry->timing)), 14));
    column->addWidget(makeTextLabel(tr("効果：%1").arg(ruleText(language(), "item", entry->effect)),
                                    14, false, theme::bright(theme::Accent::green)));
    if (entry->drawback != "-") {
      column->addWidget(
          makeTextLabel(tr("副作用：%1").arg(ruleText(language(), "item", entry->drawback)), 14,
                        false, theme::bright(theme::Accent::red)));
    }
  }
  column->addWidget(makeTextLabel(tr("所持数：%1").arg(state().inventory.valueOr(item, 0)), 14));
  return box;
}

}  // namespace saikoro
