#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>

#include "app/audio/audio_manager.hpp"
#include "app/audio/recording_player_service.hpp"
#include "app/state_container.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "ui/game_window.hpp"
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

// The game's window as main builds it, shown offscreen, over a container
// whose runs draw from `rngs` (by default an empty script: any draw the rules
// make fails the test) and an audio manager that only records what it would
// play.
class GameWindowFixture {
 public:
  explicit GameWindowFixture(StateContainer::RngFactory rngs =
                                 [] { return std::make_unique<ScriptedRng>(); })
      : audio(std::make_shared<PlayerJournal>()), container(std::move(rngs)) {
    AudioManager::useService(std::make_unique<RecordingPlayerService>(audio));
    window = createGameWindow(container);
    window->show();
  }

  ~GameWindowFixture() {
    window.reset();
    AudioManager::useService(nullptr);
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

  // Taps a control the way a player does: a click in its middle.
  static void tap(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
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
  StateContainer container;
  std::unique_ptr<ScreenStack> window;
};

}  // namespace saikoro
