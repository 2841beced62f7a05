#include "ui/screens/run_end_view.hpp"

#include <fmt/format.h>

#include <QPushButton>
#include <QVBoxLayout>

#include "core/models.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

RunEndView::RunEndView(const RunWatch& run, RunScreen& runScreen, QWidget* parent)
    : RunView(run, parent),
      m_verdict(makeTextLabel(QString(), 22, true)),
      m_reached(makeTextLabel(QString(), 14)),
      m_gold(makeTextLabel(QString(), 14)),
      m_logModel(new RunLogModel(this)),
      m_log(new LogView(m_logModel)) {
  m_verdict->setObjectName(QStringLiteral("verdict"));
  m_reached->setObjectName(QStringLiteral("reachedFloor"));
  m_gold->setObjectName(QStringLiteral("runEndGold"));
  m_log->setObjectName(QStringLiteral("runEndLog"));
  theme::setFontSize(m_log, LogView::kFontPixelSize);

  auto* retry = new EmojiButton(QStringLiteral("同じプリセットで再挑戦"));
  retry->setObjectName(QStringLiteral("retryButton"));
  retry->setTint(theme::base(theme::Accent::blue));
  retry->setPadding(20, 12);
  connect(retry, &QPushButton::clicked, &runScreen, &RunScreen::retrySamePreset);
  // The quieter of the two: a thin light outline, no fill.
  auto* presets = new EmojiButton(QStringLiteral("プリセット選択へ戻る"));
  presets->setOutline(theme::withOpacity(Qt::white, 0.55), 1);
  presets->setPadding(20, 12);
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

void RunEndView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  m_verdict->setEmojiText(state.outcome == RunOutcome::win ? QStringLiteral("🏆 RUN CLEAR!")
                                                           : QStringLiteral("☠️ GAME OVER"));
  m_reached->setEmojiText(fromUtf8(fmt::format("到達: FLOOR {}/{}", state.floor, state.maxFloor)));
  m_gold->setEmojiText(fromUtf8(fmt::format("所持金: {}G", state.gold)));
  m_logModel->setLog(state.log);
}

}  // namespace saikoro
