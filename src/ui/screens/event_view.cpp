#include "ui/screens/event_view.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>
#include <cmath>

#include "core/event_outcome.hpp"
#include "core/event_texts.hpp"
#include "core/game_data.hpp"
#include "core/models.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/status_panel.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

QString choiceTitle(const EventChoice& choice, const TextLanguage& language) {
  return fromUtf8(choice.key) + QStringLiteral(": ") + ruleText(language, "event", choice.label);
}

// A cost of "-" is shown as it stands.
QString choiceSubtitle(const EventChoice& choice, const TextLanguage& language) {
  const EventChoiceTexts texts = eventChoiceTexts(choice, language);
  return EventView::tr("効果: %1  / 代償: %2").arg(fromUtf8(texts.benefit), fromUtf8(texts.cost));
}

}  // namespace

QString eventOutcomeText(const EventChoiceOutcome& outcome, const TextLanguage& language) {
  QStringList parts;
  if (outcome.goldAfter != outcome.goldBefore) {
    parts << EventView::tr("💰 %1G → %2G").arg(outcome.goldBefore).arg(outcome.goldAfter);
  }
  if (outcome.playerAfter.maxHp != outcome.playerBefore.maxHp) {
    parts << EventView::tr("🧬 最大HP %1 → %2")
                 .arg(outcome.playerBefore.maxHp)
                 .arg(outcome.playerAfter.maxHp);
  }
  if (outcome.playerAfter.hp != outcome.playerBefore.hp) {
    parts << EventView::tr("❤️ HP %1 → %2")
                 .arg(outcome.playerBefore.hp)
                 .arg(outcome.playerAfter.hp);
  }
  for (const auto& [item, count] : outcome.items) {
    parts << EventView::tr("🎁 %1 +%2").arg(ruleText(language, "item", itemName(item))).arg(count);
  }
  for (const auto& [effect, turns] : outcome.effects) {
    parts << EventView::tr("%1%2 +%3T")
                 .arg(fromUtf8(effectIcon(effect)),
                      ruleText(language, "effect", effectName(effect)))
                 .arg(turns);
  }
  const long before = std::lround(outcome.oneChanceBefore * 100);
  const long after = std::lround(outcome.oneChanceAfter * 100);
  if (before != after) {
    parts << EventView::tr("💥 1の出る確率 %1% → %2%").arg(before).arg(after);
  }
  if (parts.isEmpty()) {
    return EventView::tr("→ 変化なし");
  }
  return EventView::tr("→ %1").arg(parts.join(EventView::tr(" ・ ")));
}

EventView::EventView(const RunWatch& run, const TextLanguage& language, QWidget* parent)
    : RunView(run, language, parent),
      m_status(new StatusPanel(run, language, QStringLiteral("event"))),
      m_choices(new ScrollingColumn) {
  auto* scene = new QWidget;
  m_scene = new QVBoxLayout(scene);
  m_scene->setContentsMargins(0, 0, 0, 0);
  m_scene->setSpacing(0);
  m_status->setObjectName(QStringLiteral("eventStatus"));
  m_choices->setObjectName(QStringLiteral("eventChoices"));
  m_choices->setMargin(0);
  auto* note = makeTextLabel(tr("※選択すると即戦闘へ移行"), 14, false, theme::noteTextColor());

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(scene));
  column->addSpacing(10);
  column->addWidget(m_status);
  column->addSpacing(10);
  column->addWidget(m_choices, 1);
  column->addSpacing(8);
  column->addWidget(note);
}

// Under the gold and hit points, over the first choices.
QWidget* EventView::hintAnchor(Hint hint) const {
  return hint == Hint::event ? m_status : nullptr;
}

void EventView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  m_status->redraw(state);
  if (state.eventState && state.eventState->eventIndex != m_shownEvent) {
    showEvent(state);
  }
}

void EventView::showEvent(const GameState& state) {
  const int eventIndex = state.eventState->eventIndex;
  const EventSpec& event = events.at(static_cast<std::size_t>(eventIndex));
  while (QLayoutItem* item = m_scene->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  auto* title =
      makeTextLabel(QStringLiteral("❓ ") + ruleText(language(), "event", event.title), 18, true);
  title->setObjectName(QStringLiteral("eventTitle"));
  auto* description = makeTextLabel(ruleText(language(), "event", event.description), 14);
  description->setObjectName(QStringLiteral("eventDescription"));
  m_scene->addWidget(title);
  m_scene->addSpacing(8);
  m_scene->addWidget(description);

  m_choices->clear();
  for (std::size_t i = 0; i < event.choices.size(); ++i) {
    auto* card = new ListTile(choiceTitle(event.choices[i], language()),
                              choiceSubtitle(event.choices[i], language()));
    // The choice's own texts stay; the exact outcome comes under them.
    auto* exact = makeTextLabel(
        eventOutcomeText(eventChoiceOutcome(state, preset(), static_cast<int>(i)), language()), 13,
        false, theme::bright(theme::Accent::cyan));
    exact->setObjectName(QStringLiteral("eventOutcome%1").arg(i));
    exact->setWordWrap(true);
    exact->setAttribute(Qt::WA_TransparentForMouseEvents);  // a tap on it takes the choice
    card->subtitleLabel()->parentWidget()->layout()->addWidget(exact);
    card->setObjectName(QStringLiteral("eventChoice%1").arg(i));
    card->setFillColor(theme::panelFill());
    const PickEvent pick{static_cast<int>(i)};
    bindAction(card, pick);
    connect(card, &ListTile::clicked, this, [this, pick] { dispatch(pick); });
    m_choices->addWidget(card);
  }
  m_shownEvent = eventIndex;
}

}  // namespace saikoro
