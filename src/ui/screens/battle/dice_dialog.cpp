#include "ui/screens/battle/dice_dialog.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>

#include "ui/screens/battle/battle_parts.hpp"
#include "ui/screens/battle/dialog_rules.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

QString faceList(const std::vector<int>& faces) {
  return fromUtf8(fmt::format("{}", fmt::join(faces, ", ")));
}

QString titleOf(const DiceSummary& summary) {
  return DiceDialog::tr("現在のサイコロ（%1面）").arg(summary.faceCount);
}

// One unwrapped line: the dialog is as wide as its widest line.
EmojiLabel* line(const QString& text, std::optional<theme::Colour> color = {}, bool bold = false) {
  EmojiLabel* label = makeTextLabel(text, 14, bold, color);
  label->setWordWrap(false);
  return label;
}

}  // namespace

DiceDialog::DiceDialog(const GameState& state, int presetIndex, QWidget* host)
    : DiceDialog(diceSummary(state, presetIndex), host) {}

DiceDialog::DiceDialog(const DiceSummary& summary, QWidget* host)
    : BattleDialog(titleOf(summary), Width::content, host) {
  setObjectName(QStringLiteral("diceDialog"));
  const theme::Colour orange = theme::bright(theme::Accent::orange);
  const theme::Colour cyan = theme::bright(theme::Accent::cyan);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(line(tr("基本出目:"), {}, true));
  column->addWidget(line(faceList(summary.faces)));
  if (!summary.boosts.empty()) {
    column->addSpacing(8);
    column->addWidget(line(tr("強化値:")));
    for (const DiceSummary::Boost& boost : summary.boosts) {
      column->addWidget(line(tr("  %1(+%2)").arg(boost.baseFace).arg(boost.amount)));
    }
  }
  if (!summary.notes.empty()) {
    column->addSpacing(8);
    column->addWidget(divider());
    column->addSpacing(8);
    column->addWidget(line(tr("一時効果:"), orange, true));
    for (const std::string& note : summary.notes) {
      column->addWidget(line(QStringLiteral("  • ") + tr(note.c_str()), orange));
    }
    column->addSpacing(8);
    column->addWidget(line(tr("実際の出目:"), cyan, true));
    column->addWidget(line(faceList(summary.actualFaces), cyan));
  }
  column->addStretch();
  setContent(content);
}

}  // namespace saikoro
