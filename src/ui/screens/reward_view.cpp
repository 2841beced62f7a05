#include "ui/screens/reward_view.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/models.hpp"
#include "core/reward_choices.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/reward_detail.hpp"
#include "ui/screens/status_panel.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/headed_log.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/side_part.hpp"
#include "ui/widgets/text_label.hpp"
#include "ui/widgets/two_line_button.hpp"

namespace saikoro {

namespace {

constexpr int kChoiceGap = 8;

}  // namespace

RewardView::RewardView(const RunWatch& run, const TextLanguage& language, QWidget* parent)
    : RunView(run, language, parent),
      m_status(new StatusPanel(run, language, QStringLiteral("reward"))),
      m_choices(new QWidget),
      m_logModel(new RunLogModel(language, this)),
      m_log(new LogView(m_logModel)) {
  m_choices->setObjectName(QStringLiteral("rewardChoices"));
  auto* choiceColumn = new QVBoxLayout(m_choices);
  choiceColumn->setContentsMargins(0, 0, 0, 0);
  choiceColumn->setSpacing(0);
  m_log->setObjectName(QStringLiteral("rewardLog"));

  auto* logPlace = new SidePart(this, makeHeadedLog(tr("ログ"), m_log), true);

  auto* main = new QWidget;
  auto* column = new QVBoxLayout(main);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(makeTextLabel(tr("✅ 敵撃破！"), 18, true)));
  column->addSpacing(10);
  column->addWidget(m_status);
  column->addSpacing(16);
  column->addWidget(m_choices);
  column->addSpacing(12);
  column->addWidget(logPlace->columnSlot(), 1);
  column->addStretch();
  logPlace->layOutBeside(main);
}

void RewardView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  m_status->redraw(state);
  // An empty m_shownChoices equals a state with no pending choices, so on the first redraw the
  // comparison alone could find no change and the next button would never be made. The flag forces
  // that first build.
  if (!m_drawn || state.pendingRewardChoices != m_shownChoices) {
    rebuildChoices(state);
    m_drawn = true;
  }
  m_logModel->setLog(state.log);
}

// The buttons are deleted once control is back in the event loop: one of
// them may be the sender of the action that changed the choices.
void RewardView::rebuildChoices(const GameState& state) {
  const std::optional<RewardChoices>& choices = state.pendingRewardChoices;
  QLayout* column = m_choices->layout();
  while (QLayoutItem* item = column->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  m_shownChoices = choices;
  auto* layout = static_cast<QVBoxLayout*>(column);
  if (!choices) {
    auto* next = new QPushButton(tr("次へ進む"));
    next->setObjectName(QStringLiteral("nextFromRewardButton"));
    bindAction(next, NextFromReward{});
    connect(next, &QPushButton::clicked, this, [this] { dispatch(NextFromReward{}); });
    layout->addWidget(next);
    return;
  }
  layout->addWidget(makeTextLabel(tr("🎁 報酬を選択してください"), 16, true));
  layout->addSpacing(8);
  for (std::size_t i = 0; i < choices->size(); ++i) {
    const RewardChoice& choice = (*choices)[i];
    auto* button = new TwoLineButton(fromUtf8(rewardLabel(choice, language())),
                                     rewardDetail(state, preset(), choice, language()),
                                     choice.type == RewardChoiceType::skill);
    button->setObjectName(QStringLiteral("rewardChoice%1").arg(i));
    const SelectReward select{static_cast<int>(i)};
    bindAction(button, select);
    connect(button, &QPushButton::clicked, this, [this, select] { dispatch(select); });
    layout->addWidget(button);
    layout->addSpacing(kChoiceGap);
  }
}

}  // namespace saikoro
