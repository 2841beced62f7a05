#include "ui/screens/run_end_view.hpp"

#include <fmt/format.h>

#include <QPushButton>
#include <QVBoxLayout>

#include "core/models.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/log_list.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

// The quieter of the two buttons: a thin light outline, no fill.
QPushButton* outlinedButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QStringLiteral(
      "QPushButton { background: transparent; border: 1px solid rgba(255, 255, 255, 140);"
      " border-radius: 10px; padding: 12px 20px; }"
      "QPushButton:hover { background: rgba(255, 255, 255, 20); }"
      "QPushButton:pressed { background: rgba(255, 255, 255, 40); }"));
  return button;
}

}  // namespace

RunEndView::RunEndView(RunScreen& runScreen, QWidget* parent)
    : RunView(parent),
      m_verdict(makeTextLabel({}, 22, true)),
      m_reached(makeTextLabel({}, 14)),
      m_gold(makeTextLabel({}, 14)),
      m_log(new LogList) {
  m_verdict->setObjectName(QStringLiteral("verdict"));
  m_reached->setObjectName(QStringLiteral("reachedFloor"));
  m_gold->setObjectName(QStringLiteral("runEndGold"));
  m_log->setObjectName(QStringLiteral("runEndLog"));

  auto* retry = new EmojiButton(QStringLiteral("同じプリセットで再挑戦"));
  retry->setObjectName(QStringLiteral("retryButton"));
  retry->setTint(theme::base(theme::Accent::blue));
  retry->setPadding(20, 12);
  connect(retry, &QPushButton::clicked, &runScreen, &RunScreen::retrySamePreset);
  QPushButton* presets = outlinedButton(QStringLiteral("プリセット選択へ戻る"));
  presets->setObjectName(QStringLiteral("presetSelectionButton"));
  connect(presets, &QPushButton::clicked, &runScreen, &RunScreen::returnToPresetSelection);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(m_verdict));
  column->addSpacing(10);
  column->addWidget(new Panel(m_reached));
  column->addSpacing(8);
  column->addWidget(new Panel(m_gold));
  column->addSpacing(16);
  column->addWidget(retry);
  column->addSpacing(8);
  column->addWidget(presets);
  column->addSpacing(16);
  column->addWidget(makeTextLabel(QStringLiteral("LOG"), 14, true));
  column->addSpacing(6);
  column->addWidget(new Panel(m_log), 1);
}

void RunEndView::redraw(const GameState& state) {
  m_verdict->setEmojiText(state.outcome == RunOutcome::win ? QStringLiteral("🏆 RUN CLEAR!")
                                                           : QStringLiteral("☠️ GAME OVER"));
  m_reached->setEmojiText(fromUtf8(fmt::format("到達: FLOOR {}/{}", state.floor, state.maxFloor)));
  m_gold->setEmojiText(fromUtf8(fmt::format("所持金: {}G", state.gold)));
  m_log->setLog(state.log);
}

}  // namespace saikoro
