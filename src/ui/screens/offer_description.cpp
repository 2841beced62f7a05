#include "ui/screens/offer_description.hpp"

#include <fmt/format.h>

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "core/game_data.hpp"
#include "core/models.hpp"
#include "core/offer_rule_lines.hpp"
#include "language/qt_text_language.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

using theme::Accent;

// Adds one text line of the description.
void addLine(QVBoxLayout* column, const QString& text, int pixelSize, bool bold = false,
             const std::optional<theme::Colour>& color = std::nullopt) {
  column->addWidget(makeTextLabel(text, pixelSize, bold, color));
}

// Under the table's text, what the rule does exactly where that text says
// less, a line each.
void addRuleLines(QVBoxLayout* column, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    column->addSpacing(4);
    QLabel* shown = makeTextLabel(QStringLiteral("📐 ") + fromUtf8(line), 13);
    shown->setObjectName(QStringLiteral("offerRuleLine"));
    column->addWidget(shown);
  }
}

void describeItem(QVBoxLayout* column, const ItemSpecX& item, ItemType type,
                  const TextLanguage& language) {
  addLine(column, QStringLiteral("📋 ") + ruleText(language, "item", item.name), 16, true);
  column->addSpacing(8);
  addLine(column,
          QCoreApplication::translate("OfferDescription", "カテゴリ：%1")
              .arg(ruleText(language, "item", item.category)),
          14);
  column->addSpacing(4);
  addLine(column,
          QCoreApplication::translate("OfferDescription", "使用タイミング：%1")
              .arg(ruleText(language, "item", item.timing)),
          14);
  column->addSpacing(4);
  addLine(column,
          QCoreApplication::translate("OfferDescription", "効果：%1")
              .arg(ruleText(language, "item", item.effect)),
          14, false, theme::bright(Accent::green));
  column->addSpacing(4);
  if (item.drawback != "-") {
    addLine(column,
            QCoreApplication::translate("OfferDescription", "副作用：%1")
                .arg(ruleText(language, "item", item.drawback)),
            14, false, theme::bright(Accent::red));
  }
  addRuleLines(column, itemRuleLines(type, language));
}

void describeSkill(QVBoxLayout* column, const Skill& skill, const TextLanguage& language) {
  addLine(column, QStringLiteral("✨ ") + ruleText(language, "skill", skill.name), 16, true);
  column->addSpacing(8);
  addLine(column,
          QCoreApplication::translate("OfferDescription", "タイプ：%1")
              .arg(skill.isPassive ? QCoreApplication::translate("OfferDescription", "パッシブ")
                                   : QCoreApplication::translate("OfferDescription", "アクティブ")),
          14);
  column->addSpacing(4);
  if (!skill.isPassive && skill.cooldown > 0) {
    addLine(
        column,
        QCoreApplication::translate("OfferDescription", "クールダウン：%1戦闘").arg(skill.cooldown),
        14);
    column->addSpacing(4);
  }
  addLine(column,
          QCoreApplication::translate("OfferDescription", "効果：%1")
              .arg(ruleText(language, "skill", skill.description)),
          14, false, theme::bright(Accent::cyan));
  addRuleLines(column, skillRuleLines(skill.type, language));
  column->addSpacing(8);
  addLine(column,
          QCoreApplication::translate(
              "OfferDescription", "※スキルは2つまで装備可能、所持スキルは管理画面で装備できます"),
          12, false, theme::bright(Accent::yellow));
}

}  // namespace

QWidget* buildOfferDescription(const ShopOffer& offer, const TextLanguage& language) {
  auto* description = new QWidget;
  auto* column = new QVBoxLayout(description);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (offer.skillType) {
    describeSkill(column, skillOf(*offer.skillType), language);
  } else if (const auto item = findItemEntry(offer.name); item && offer.itemType) {
    describeItem(column, *item, *offer.itemType, language);
  } else {
    addLine(column,
            QCoreApplication::translate("OfferDescription", "%1 の詳細情報が見つかりません")
                .arg(ruleText(language, "item", offer.name)),
            14);
  }
  return description;
}

}  // namespace saikoro
