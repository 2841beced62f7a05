#include "ui/screens/run_screen.hpp"

#include <fmt/format.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

#include "app/audio/audio_manager.hpp"
#include "app/state_container.hpp"
#include "core/hints.hpp"
#include "core/models.hpp"
#include "language/qt_text_language.hpp"
#include "ui/game_services.hpp"
#include "ui/hints/hint_place.hpp"
#include "ui/screens/confirm_dialog.hpp"
#include "ui/screens/run_view.hpp"
#include "ui/screens/run_views.hpp"
#include "ui/screens/skill_selection_screen.hpp"
#include "ui/widgets/background.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/screen_stack.hpp"
#include "ui/widgets/side_part.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

namespace {

constexpr int kViewInset = 16;
// The views between battles are one column: in a wide window it stays this
// wide, centred, rather than stretching its buttons across the window; a
// part beside it widens the view to the second figure.
constexpr int kColumnViewWidth = 720;
constexpr int kColumnAndSideViewWidth = 1200;

QString heading(const GameState& state) {
  switch (state.view) {
    case ViewState::battle: {
      const QString kind = state.enemy.isBoss      ? RunScreen::tr("BOSS")
                           : state.enemy.isMidBoss ? RunScreen::tr("中ボス")
                                                   : RunScreen::tr("戦闘");
      return RunScreen::tr("FLOOR %1/%2  %3").arg(state.floor).arg(state.maxFloor).arg(kind);
    }
    case ViewState::reward:
      return RunScreen::tr("報酬");
    case ViewState::shop:
      return RunScreen::tr("ショップ");
    case ViewState::event:
      return RunScreen::tr("イベント");
    case ViewState::bossPrep:
      return RunScreen::tr("ボス直前");
    case ViewState::runEnd:
      return RunScreen::tr("結果");
  }
  return {};
}

QString restartName() {
  return RunScreen::tr("リスタート");
}

}  // namespace

RunScreen::RunScreen(GameServices& services, QWidget* parent)
    : Screen(QString(), parent),
      m_services(services),
      m_container(services.container),
      m_background(new Background(m_container.game().state().view)),
      m_viewSlot(new QWidget),
      m_run(m_container, [this](const GameState& previous, const GameState& next,
                                const std::optional<Action>& cause) {
        redraw(next, cause);
        offerHints(previous, next, cause);
      }) {
  setObjectName(QStringLiteral("runScreen"));
  m_restart = TitleBar::makeIconButton(icons::refresh(), restartName());
  m_restart->setObjectName(QStringLiteral("restartButton"));
  connect(m_restart, &QToolButton::clicked, this, &RunScreen::askToRestart);
  titleBar()->addTrailingControl(m_restart);
  addSettingsControl();

  auto* slotLayout = new QHBoxLayout(m_viewSlot);
  slotLayout->setContentsMargins(kViewInset, kViewInset, kViewInset, kViewInset);
  slotLayout->setSpacing(0);
  slotLayout->addStretch(1);
  slotLayout->addStretch(1);

  // The background and the view both fill the body, the view on top.
  auto* body = new QWidget;
  auto* layers = new QGridLayout(body);
  layers->setContentsMargins(0, 0, 0, 0);
  layers->addWidget(m_background, 0, 0);
  layers->addWidget(m_viewSlot, 0, 0);
  setBody(body);

  redraw(m_run.game()->state(), std::nullopt);
  offerHints(m_run.game()->state(), m_run.game()->state(), std::nullopt);
  // The run's music from the screen's first frame on; from then on the run's
  // states bring their own.
  if (AudioManager* audio = m_services.audio) {
    QTimer::singleShot(0, this,
                       [audio, view = m_run.game()->state().view] { audio->syncBgmForView(view); });
  }
}

void RunScreen::askToRestart() {
  if (!m_container.hasRunInProgress()) {
    stack().close();
    return;
  }
  auto* confirm = new ConfirmDialog(tr("リスタートしますか？"),
                                    tr("進行中のランは破棄され、続きから再開できなくなります。"),
                                    tr("破棄してリスタート"), this);
  connect(confirm, &ConfirmDialog::confirmed, this, [this] {
    m_container.invalidateGame();
    stack().close();
  });
  confirm->open();
}

void RunScreen::stopSounds() {
  if (m_services.audio != nullptr) {
    m_services.audio->stopAll();
  }
}

void RunScreen::retrySamePreset() {
  stopSounds();
  stack().replace(new SkillSelectionScreen(m_services));
}

void RunScreen::returnToPresetSelection() {
  stopSounds();
  stack().closeToFirst();
}

// The view is built again, so that every text in it (the log too) is in the
// new language.
void RunScreen::retranslate() {
  m_restart->setToolTip(restartName());
  showView(m_shownView);
  redraw(m_container.game().state(), std::nullopt);
}

void RunScreen::redraw(const GameState& state, const std::optional<Action>& cause) {
  // A narrow window shortens the preset's name; the floor and the gold stay.
  const int level = m_container.game().engine().challengeLevel();
  const QString preset = ruleText(m_services.language, "preset", state.presetName);
  titleBar()->setTitle(
      heading(state),
      level == 0 ? tr(" ｜ %1").arg(preset) : tr(" ｜ %1 ・ 🔥挑戦レベル%2").arg(preset).arg(level),
      tr(" ｜ %1G").arg(state.gold));
  m_background->setView(state.view);
  if (m_view == nullptr || state.view != m_shownView) {
    showView(state.view);
  }
  m_view->redraw(state, cause);
}

// The old view may be the sender of the action that changed the view, so it
// is deleted only once control is back in the event loop.
void RunScreen::showView(ViewState view) {
  if (m_view != nullptr) {
    m_view->hide();
    m_viewSlot->layout()->removeWidget(m_view);
    m_view->deleteLater();
  }
  m_view = createRunView(view, m_services, m_run, *this);
  fitViewWidth();
  static_cast<QHBoxLayout*>(m_viewSlot->layout())->insertWidget(1, m_view, 100);
  m_view->show();
  // The new view takes the focus from the one going (a screen reader says
  // the view that came).
  m_view->setFocus(Qt::OtherFocusReason);
  m_shownView = view;
}

// Once control is back in the event loop: the view's controls are in place
// by then, and a view that the state replaced is gone.
void RunScreen::offerHints(const GameState& previous, const GameState& next,
                           const std::optional<Action>& cause) {
  QTimer::singleShot(
      0, this,
      [this, hints = hintsFor(previous, next, cause, m_container.game().engine().balance())] {
        std::vector<HintPlace> places;
        for (const Hint hint : hints) {
          places.push_back({hint, m_view->hintAnchor(hint)});
        }
        if (auto* stack = qobject_cast<ScreenStack*>(parentWidget());
            stack != nullptr && isVisible()) {
          emit stack->hintsOffered(places);
        }
      });
}

void RunScreen::fitViewWidth() {
  switch (m_view->span()) {
    case RunView::Span::column:
      m_view->setMaximumWidth(kColumnViewWidth);
      return;
    case RunView::Span::columnAndSide:
      m_view->setMaximumWidth(isWiderThanTall(*window()) ? kColumnAndSideViewWidth
                                                         : kColumnViewWidth);
      return;
    case RunView::Span::whole:
      m_view->setMaximumWidth(QWIDGETSIZE_MAX);
      return;
  }
}

void RunScreen::resizeEvent(QResizeEvent* event) {
  Screen::resizeEvent(event);
  if (m_view != nullptr) {
    fitViewWidth();
  }
}

}  // namespace saikoro
