#include "ui/screens/reward_view.hpp"

#include <fmt/format.h>

#include <QPushButton>
#include <QVBoxLayout>

#include "core/game_data.hpp"
#include "core/models.hpp"
#include "ui/action_control.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kChoiceGap = 8;

bool describesSkill(const RewardChoice& choice) {
  return choice.type == RewardChoiceType::skill && choice.skillType.has_value();
}

// A reward choice: its label and, for a skill, the skill's description
// under it.
class RewardChoiceButton : public QPushButton {
 public:
  explicit RewardChoiceButton(const RewardChoice& choice) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(0);
    addText(column, makeTextLabel(fromUtf8(choice.label), 16, describesSkill(choice)));
    if (describesSkill(choice)) {
      column->addSpacing(4);
      addText(column, makeTextLabel(fromUtf8(skillOf(*choice.skillType).description), 12, false,
                                    theme::bright(theme::Accent::cyan)));
    }
    setCursor(Qt::PointingHandCursor);
  }

  QSize sizeHint() const override { return layout()->sizeHint(); }
  QSize minimumSizeHint() const override { return layout()->minimumSize(); }

 private:
  static void addText(QVBoxLayout* column, EmojiLabel* text) {
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setWordWrap(false);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
  }
};

}  // namespace

RewardView::RewardView(const RunWatch& run, QWidget* parent)
    : RunView(run, parent),
      m_gold(makeTextLabel(QString(), 14)),
      m_choices(new QWidget),
      m_logModel(new RunLogModel(this)),
      m_log(new LogView(m_logModel)) {
  m_gold->setObjectName(QStringLiteral("rewardGold"));
  m_choices->setObjectName(QStringLiteral("rewardChoices"));
  auto* choiceColumn = new QVBoxLayout(m_choices);
  choiceColumn->setContentsMargins(0, 0, 0, 0);
  choiceColumn->setSpacing(0);
  m_log->setObjectName(QStringLiteral("rewardLog"));
  theme::setFontSize(m_log, LogView::kFontPixelSize);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(makeTextLabel(QStringLiteral("✅ 敵撃破！"), 18, true)));
  column->addSpacing(10);
  column->addWidget(new Panel(m_gold));
  column->addSpacing(16);
  column->addWidget(m_choices);
  column->addSpacing(12);
  column->addWidget(makeTextLabel(QStringLiteral("ログ"), 14, true));
  column->addSpacing(6);
  column->addWidget(new Panel(m_log), 1);
}

void RewardView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  m_gold->setEmojiText(fromUtf8(fmt::format("所持金：{}G", state.gold)));
  if (!m_drawn || state.pendingRewardChoices != m_shownChoices) {
    rebuildChoices(state.pendingRewardChoices);
    m_drawn = true;
  }
  m_logModel->setLog(state.log);
}

// The buttons are deleted once control is back in the event loop: one of
// them may be the sender of the action that changed the choices.
void RewardView::rebuildChoices(const std::optional<RewardChoices>& choices) {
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
    auto* next = new QPushButton(QStringLiteral("次へ進む"));
    next->setObjectName(QStringLiteral("nextFromRewardButton"));
    bindAction(next, NextFromReward{});
    connect(next, &QPushButton::clicked, this, [this] { dispatch(NextFromReward{}); });
    layout->addWidget(next);
    return;
  }
  layout->addWidget(makeTextLabel(QStringLiteral("🎁 報酬を選択してください"), 16, true));
  layout->addSpacing(8);
  for (std::size_t i = 0; i < choices->size(); ++i) {
    auto* button = new RewardChoiceButton((*choices)[i]);
    button->setObjectName(QStringLiteral("rewardChoice%1").arg(i));
    const SelectReward select{static_cast<int>(i)};
    bindAction(button, select);
    connect(button, &QPushButton::clicked, this, [this, select] { dispatch(select); });
    layout->addWidget(button);
    layout->addSpacing(kChoiceGap);
  }
}

}  // namespace saikoro
