#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/audio/audio_manager.hpp"
#include "app/audio/recording_player_service.hpp"
#include "app/state_container.hpp"
#include "core/log_text.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "test_language.hpp"
#include "ui/game_services.hpp"
#include "ui/game_window.hpp"
#include "ui/screens/confirm_dialog.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {

// Skills by name, for comparisons that print what they found.
inline QString skillName(std::optional<SkillType> skill) {
  return skill ? fromUtf8(toString(*skill)) : QStringLiteral("none");
}

inline QStringList skillNames(const SkillList& skills) {
  QStringList names;
  for (SkillType skill : skills) {
    names << skillName(skill);
  }
  return names;
}

// Every run of a fixture draws from the fixture's one script.
class ForwardingRng final : public Rng {
 public:
  explicit ForwardingRng(Rng& source) : m_source(source) {}
  int nextInt(int n) override { return m_source.nextInt(n); }
  double nextDouble() override { return m_source.nextDouble(); }

 private:
  Rng& m_source;
};

// The game's window as main builds it, shown offscreen, over a container
// whose runs draw from `rngs`: by default all from the fixture's one script
// `draws` (empty unless a test queues draws: any draw the rules make beyond
// it fails the test). The controller's sounds go to the audio manager, as in
// the game; the audio manager only records what it would play. The settings
// start from the defaults and are stored in a scratch folder, never the
// player's.
class GameWindowFixture {
 public:
  explicit GameWindowFixture(StateContainer::RngFactory rngs = {})
      : audio(std::make_shared<PlayerJournal>()),
        container(rngs ? std::move(rngs) : StateContainer::RngFactory([this] {
                    return std::make_unique<ForwardingRng>(draws);
                  }),
                  &audioManager) {
    openWindow();
  }

  // Runs that draw from their own recorded seeds, as in the game: a saved
  // run resumes with the same draws.
  struct SeededRuns {};
  explicit GameWindowFixture(SeededRuns)
      : audio(std::make_shared<PlayerJournal>()),
        container(StateContainer::RngFactory{}, &audioManager) {
    openWindow();
  }

  ~GameWindowFixture() { window.reset(); }

  void openWindow() {
    audioManager.useService(std::make_unique<RecordingPlayerService>(audio));
    window = createGameWindow(services, settings);
    window->show();
  }

  ScreenStack& stack() { return *window; }
  Screen* top() { return window->top(); }

  // The objectNames of the stacked screens, bottom first.
  QStringList screens() const {
    QStringList names;
    for (int i = 0; i < window->count(); ++i) {
      names << window->at(i)->objectName();
    }
    return names;
  }

  // The control of that name on the top screen, or null.
  template <class W = QWidget>
  W* onTop(const QString& name) {
    return window->top()->findChild<W*>(name);
  }

  // Taps a control the way a player does: a click in its middle, once it
  // is scrolled into sight.
  static void tap(QWidget* control) {
    for (QWidget* p = control->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (auto* area = qobject_cast<QScrollArea*>(p)) {
        area->ensureWidgetVisible(control, 0, 0);
      }
    }
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  }

  // Taps the shown control of that name on the top screen and lets what the
  // tap set going finish. Fails the test when there is no such control.
  // The screen is settled first: a player taps what is drawn.
  void press(const QString& name) {
    settle();
    QWidget* control = shown(name);
    if (control == nullptr) {
      QTest::qFail(qPrintable(QStringLiteral("no control %1 on the top screen").arg(name)),
                   __FILE__, __LINE__);
      return;
    }
    tap(control);
    settle();
  }

  // Presses and releases a key on the window the way a player does, and
  // lets what the key set going finish, as press does for a tap.
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    settle();
    QTest::keyClick(window.get(), key, modifiers);
    settle();
  }

  // The control of that name that the top screen shows, or null. Controls
  // of a view on its way out are left out.
  template <class W = QWidget>
  W* shown(const QString& name) {
    for (W* control : window->top()->findChildren<W*>(name)) {
      if (control->isVisibleTo(window->top())) {
        return control;
      }
    }
    return nullptr;
  }

  // Lets queued work run, ends the running screen transition and deletes
  // what was dropped (views, cards, screens).
  void settle() {
    QCoreApplication::processEvents();
    window->completeTransition();
    QCoreApplication::processEvents();
    // Work queued by what the loop just ran, such as showing the widgets of
    // a view made meanwhile.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The confirmation dialog the window shows, or null.
  ConfirmDialog* confirmation() {
    for (ConfirmDialog* dialog : window->findChildren<ConfirmDialog*>()) {
      if (dialog->isVisible()) {
        return dialog;
      }
    }
    return nullptr;
  }

  // The restart control, and "yes" when the run screen asks first: the run
  // is abandoned and the preset screen shows.
  void restart() {
    press(QStringLiteral("restartButton"));
    if (ConfirmDialog* dialog = confirmation()) {
      tap(dialog->confirmButton());
      settle();
    }
  }

  const GameState& state() { return container.game().state(); }
  QString viewName() { return fromUtf8(toString(state().view)); }

  // Publishes the current state changed as given, without running a rule.
  void publish(const GameStateChanges& changes) {
    container.game().replaceStateForSetup(state().copyWith(changes));
    settle();
  }

  void drawInts(std::initializer_list<int> values) {
    for (const int value : values) {
      draws.pushInt(value);
    }
  }
  void drawDoubles(std::initializer_list<double> values) {
    for (const double value : values) {
      draws.pushDouble(value);
    }
  }

  // Plays the current run until it is lost: a player who never stops deals
  // no damage and busts until dead.
  void playUntilLost() {
    for (int i = 0; i < 10000 && !state().outcome; ++i) {
      container.game().dispatch(state().pendingDeath ? Action{AcceptDeath{}} : Action{Roll{}});
    }
    settle();
  }

  // From the top preset screen: taps a preset, a skill card and the start
  // button, and waits for the run screen. False if any step is missing.
  bool startRun(int presetRow, int skillCard) {
    for (const QString& name :
         {QStringLiteral("presetRow%1").arg(presetRow),
          QStringLiteral("skillCard%1").arg(skillCard), QStringLiteral("startButton")}) {
      QWidget* control = onTop(name);
      if (control == nullptr) {
        return false;
      }
      tap(control);
    }
    return QTest::qWaitFor([this] { return top()->objectName() == "runScreen"; });
  }

  std::shared_ptr<PlayerJournal> audio;
  AudioManager audioManager;
  QTemporaryDir settingsFolder;
  GameSettings settings{settingsFolder.filePath(QStringLiteral("settings.conf")), &audioManager,
                        &testLanguage()};
  ScriptedRng draws;
  StateContainer container;
  // A test that keeps a history sets it here.
  GameServices services{.container = container,
                        .language = testLanguage().shown(),
                        .audio = &audioManager,
                        .pace = settings.pace()};
  std::unique_ptr<ScreenStack> window;
};

}  // namespace saikoro
