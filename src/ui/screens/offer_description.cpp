/*
 * Turns one shop offer into a widget with a column of text lines. The builder picks one of three
 * paths: an offer with a skill type is looked up as a skill, one whose name is in the item table
 * is described as an item, and the rest get a single fallback line. The column has no spacing of
 * its own, so each helper sets the gaps between its lines itself.
 */
#include "ui/screens/offer_description.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>
#include <string>

#include "core/game_data.hpp"
#include "core/models.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

using theme::Accent;

// Adds one text line of the description.
void addLine(QVBoxLayout* column, const std::string& text, int pixelSize, bool bold = false,
             const std::optional<QColor>& color = std::nullopt) {
  column->addWidget(makeTextLabel(fromUtf8(text), pixelSize, bold, color));
}

void describeItem(QVBoxLayout* column, const ItemSpecX& item) {
  addLine(column, fmt::format("📋 {}", item.name), 16, true);
  column->addSpacing(8);
  addLine(column, fmt::format("カテゴリ：{}", item.category), 14);
  column->addSpacing(4);
  addLine(column, fmt::format("使用タイミング：{}", item.timing), 14);
  column->addSpacing(4);
  addLine(column, fmt::format("効果：{}", item.effect), 14, false, theme::bright(Accent::green));
  column->addSpacing(4);
  // The item table writes a missing drawback as "-", so that exact text leaves the line out.
  if (item.drawback != "-") {
    addLine(column, fmt::format("副作用：{}", item.drawback), 14, false,
            theme::bright(Accent::red));
  }
}

void describeSkill(QVBoxLayout* column, const Skill& skill) {
  addLine(column, fmt::format("✨ {}", skill.name), 16, true);
  column->addSpacing(8);
  addLine(column, fmt::format("タイプ：{}", skill.isPassive ? "パッシブ" : "アクティブ"), 14);
  column->addSpacing(4);
  // Passive skills and active ones with a cooldown of 0 skip this line together with its gap.
  if (!skill.isPassive && skill.cooldown > 0) {
    addLine(column, fmt::format("クールダウン：{}戦闘", skill.cooldown), 14);
    column->addSpacing(4);
  }
  addLine(column, fmt::format("効果：{}", skill.description), 14, false,
          theme::bright(Accent::cyan));
  column->addSpacing(8);
  addLine(column, "※スキルは2つまで装備可能、所持スキルは管理画面で装備できます", 12, false,
          theme::bright(Accent::yellow));
}

}  // namespace

QWidget* buildOfferDescription(const ShopOffer& offer) {
  auto* description = new QWidget;
  auto* column = new QVBoxLayout(description);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The skill type is tested first, so the name only matters for offers without one.
  if (offer.skillType) {
    describeSkill(column, skillOf(*offer.skillType));
  } else if (const auto item = findItemSpec(offer.name)) {
    describeItem(column, *item);
  } else {
    addLine(column, fmt::format("{} の詳細情報が見つかりません", offer.name), 14);
  }
  return description;
}

}  // namespace saikoro
