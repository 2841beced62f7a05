// The settings on the game's window: the gear on the preset and run
// screens and its key, the dialog's controls changing the settings at once
// (volumes and mute reach the player service, the speed the pacing), M and
// F11 anywhere, and settings stored by one launch and restored by the next.

#include "ui/screens/settings_dialog.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "game_window_fixture.hpp"
#include "test_language.hpp"
#include "ui/game_services.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/card.hpp"
#include "ui/widgets/emoji_button.hpp"

namespace saikoro {

namespace {

// The music player: the audio manager makes it first.
constexpr PlayerService::PlayerId kBgm = 0;

}  // namespace

class SettingsDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  // Skips hidden dialogs, so null means that none is open on screen, even if a closed one still
  // exists.
  SettingsDialog* dialog() {
    for (SettingsDialog* shown : app().window->findChildren<SettingsDialog*>()) {
      if (shown->isVisible()) {
        return shown;
      }
    }
    return nullptr;
  }

  // Taps the dialog's control of that name.
  void tapInDialog(const QString& name) {
    SettingsDialog* open = dialog();
    QVERIFY(open != nullptr);
    auto* control = open->findChild<QPushButton*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    GameWindowFixture::tap(control);
    // Lets the change reach the controls before the caller taps again or reads them.
    app().settle();
  }

  // A missing dialog or label yields a text such as "(no musicVolumeValue)", so the comparison
  // fails with a readable message instead of a null pointer.
  QString dialogText(const QString& name) {
    auto* label = dialog() == nullptr ? nullptr : dialog()->findChild<EmojiLabel*>(name);
    return label == nullptr ? QStringLiteral("(no %1)").arg(name) : label->plainText();
  }

  QString buttonText(const QString& name) {
    auto* button = dialog() == nullptr ? nullptr : dialog()->findChild<EmojiButton*>(name);
    return button == nullptr ? QStringLiteral("(no %1)").arg(name) : button->plainText();
  }

  // The volumes set on the music and the effect player since the journal
  // was last cleared.
  QStringList volumeCalls() {
    // Reading empties the whole journal, including the calls that are filtered out here, so each
    // use reports only what came after the one before.
    QStringList calls;
    for (const std::string& call : app().audio->calls) {
      if (call.starts_with("setVolume")) {
        calls << QString::fromStdString(call);
      }
    }
    app().audio->calls.clear();
    return calls;
  }

  // The music of a battle and an effect sound, as in a fight.
  void soundAsInAFight() {
    app().audioManager.syncBgmForView(ViewState::battle);
    app().audioManager.playSfx("roll");
    app().audio->calls.clear();
  }

 private slots:
  // The high-contrast row shows its look on the application's theme.
  void initTestCase() { theme::applyTo(*qApp); }
  void init() { m_app = std::make_unique<GameWindowFixture>(); }
  void cleanup() {
    m_app.reset();
    theme::showLook(theme::Look::standard);
  }

  void theGearAndItsKeyOpenTheDialogOnThePresetAndRunScreens() {
    app().press(QStringLiteral("settingsButton"));
    QVERIFY(dialog() != nullptr);
    app().pressKey(Qt::Key_Escape);
    QVERIFY(dialog() == nullptr);
    // The dialog is no screen of its own: Escape closes it and leaves the stack as it was.
    QCOMPARE(app().screens(), QStringList{"presetScreen"});

    QVERIFY(app().startRun(0, 0));
    app().settle();
    app().pressKey(Qt::Key_O);
    QVERIFY(dialog() != nullptr);
    QCOMPARE(dialog()->title(), QStringLiteral("⚙️ 設定"));
    // The key never opens a second one over the first.
    app().pressKey(Qt::Key_O);
    // Counts hidden dialogs too, so a second one could not go unnoticed.
    QCOMPARE(app().window->findChildren<SettingsDialog*>().size(), 1);
    app().pressKey(Qt::Key_Escape);
    QVERIFY(dialog() == nullptr);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));
  }

  void volumesReachThePlayerServiceAtOnce() {
    soundAsInAFight();
    app().press(QStringLiteral("settingsButton"));
    for (int i = 0; i < 5; ++i) {
      tapInDialog(QStringLiteral("musicVolumeDown"));
    }
    tapInDialog(QStringLiteral("effectsVolumeDown"));

    QCOMPARE(app().settings.current().musicVolume, 50);
    QCOMPARE(app().settings.current().effectsVolume, 90);
    QCOMPARE(dialogText(QStringLiteral("musicVolumeValue")), QStringLiteral("50%"));
    const QStringList calls = volumeCalls();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.mid(calls.size() - 2),
             (QStringList{"setVolume(0, 0.2125)", "setVolume(1, 0.855)"}));
    // Later sounds start at the chosen volume.
    app().audioManager.playSfx("hit");
    QVERIFY(volumeCalls().contains("setVolume(1, 0.855)"));
    // The music keeps playing through every change.
    QCOMPARE(app().audio->sounding[kBgm], "audio/bgm_battle.mp3");
  }

  void theVolumeStopsAtItsEnds() {
    app().press(QStringLiteral("settingsButton"));
    auto* up = dialog()->findChild<QPushButton*>(QStringLiteral("musicVolumeUp"));
    // The music starts at its maximum of 100, so there is nothing left to raise.
    QVERIFY(!up->isEnabled());
    // Ten steps reach 0; the two further taps must not push the value below it.
    for (int i = 0; i < 12; ++i) {
      tapInDialog(QStringLiteral("effectsVolumeDown"));
    }
    QCOMPARE(app().settings.current().effectsVolume, 0);
    QVERIFY(!dialog()->findChild<QPushButton*>(QStringLiteral("effectsVolumeDown"))->isEnabled());
    for (int i = 0; i < 6; ++i) {
      tapInDialog(QStringLiteral("interfaceScaleUp"));
    }
    QCOMPARE(app().settings.current().interfaceScale, 200);
    QCOMPARE(dialogText(QStringLiteral("interfaceScaleValue")), QStringLiteral("200%"));
  }

  void mMutesAndUnmutesAnywhereAndTheDialogFollows() {
    soundAsInAFight();
    app().pressKey(Qt::Key_M);
    QVERIFY(app().settings.current().muted);
    QCOMPARE(volumeCalls(), (QStringList{"setVolume(0, 0)", "setVolume(1, 0)"}));
    app().audioManager.playSfx("stop");
    QCOMPARE(volumeCalls(), QStringList{"setVolume(1, 0)"});

    // In the dialog, over a run.
    QVERIFY(app().startRun(0, 0));
    app().settle();
    app().pressKey(Qt::Key_O);
    QCOMPARE(buttonText(QStringLiteral("muteButton")), QStringLiteral("オン"));
    app().pressKey(Qt::Key_M);
    QVERIFY(!app().settings.current().muted);
    QCOMPARE(buttonText(QStringLiteral("muteButton")), QStringLiteral("オフ"));
    QCOMPARE(volumeCalls(), (QStringList{"setVolume(0, 0.425)", "setVolume(1, 0.95)"}));
    // The dialog's own control does the same.
    tapInDialog(QStringLiteral("muteButton"));
    QVERIFY(app().settings.current().muted);
    QCOMPARE(buttonText(QStringLiteral("muteButton")), QStringLiteral("オン"));
  }

  void aHeldMOrMTypedAsASeedLeavesTheMuteAlone() {
    QTest::keyPress(app().window.get(), Qt::Key_M);
    // The final argument marks the event as an automatic repeat, as a held key sends it.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"), true);
    QCoreApplication::sendEvent(app().window.get(), &repeat);
    QTest::keyRelease(app().window.get(), Qt::Key_M);
    // Had the repeat counted as a press, it would have undone the mute and this would fail.
    QVERIFY(app().settings.current().muted);
    app().pressKey(Qt::Key_M);
    QVERIFY(!app().settings.current().muted);

    app().press(QStringLiteral("seedRow"));
    auto* input = app().window->findChild<QLineEdit*>(QStringLiteral("seedInput"));
    // The key goes to the input, so the input must have the focus for the letter to be typed
    // there.
    QVERIFY(input != nullptr && input->hasFocus());
    QTest::keyClick(input, Qt::Key_M);
    QVERIFY(!app().settings.current().muted);
    QCOMPARE(input->text(), QStringLiteral("m"));
  }

  void f11AndTheDialogSwitchFullscreen() {
    QVERIFY(!app().window->isFullScreen());
    app().pressKey(Qt::Key_F11);
    QVERIFY(app().window->isFullScreen());
    QVERIFY(app().settings.current().fullscreen);

    app().press(QStringLiteral("settingsButton"));
    QCOMPARE(buttonText(QStringLiteral("fullscreenButton")), QStringLiteral("オン"));
    // Fullscreen was switched on by key and is switched off here by the dialog, then on again by
    // key: both act on the same setting, and the open dialog's text follows.
    tapInDialog(QStringLiteral("fullscreenButton"));
    QVERIFY(!app().window->isFullScreen());
    app().pressKey(Qt::Key_F11);
    QVERIFY(app().window->isFullScreen());
    QCOMPARE(buttonText(QStringLiteral("fullscreenButton")), QStringLiteral("オン"));
  }

  // The whole window turns high-contrast at once, the screen beneath the
  // dialog too, and back; the choice is stored.
  void theHighContrastButtonChangesTheLookAtOnce() {
    auto* row = app().onTop<Card>(QStringLiteral("presetRow0"));
    const QColor darkRow = row->fillColor();
    app().press(QStringLiteral("settingsButton"));
    QCOMPARE(buttonText(QStringLiteral("highContrastButton")), QStringLiteral("オフ"));
    tapInDialog(QStringLiteral("highContrastButton"));
    QCOMPARE(theme::look(), theme::Look::highContrast);
    QVERIFY(readSettingsFile(app().settingsFolder.filePath(QStringLiteral("settings.conf")))
                .settings.highContrast);
    QCOMPARE(row->fillColor(), QColor(Qt::black));
    auto* button = dialog()->findChild<EmojiButton*>(QStringLiteral("highContrastButton"));
    QCOMPARE(button->plainText(), QStringLiteral("オン"));
    // Dark text on the chosen fill, as in either look.
    QCOMPARE(button->palette().color(QPalette::ButtonText), theme::chosenTextColor().now());
    QCOMPARE(*button->tint(), theme::chosenFill().now());

    tapInDialog(QStringLiteral("highContrastButton"));
    QCOMPARE(theme::look(), theme::Look::standard);
    QCOMPARE(row->fillColor(), darkRow);
    QVERIFY(!readSettingsFile(app().settingsFolder.filePath(QStringLiteral("settings.conf")))
                 .settings.highContrast);
  }

  void theSpeedButtonsSetTheAnimationSpeed() {
    app().press(QStringLiteral("settingsButton"));
    tapInDialog(QStringLiteral("speed_fast"));
    QVERIFY(app().settings.pace().speed == AnimationSpeed::fast);
    tapInDialog(QStringLiteral("speed_instant"));
    QVERIFY(app().settings.pace().isInstant());
    auto* chosen = dialog()->findChild<EmojiButton*>(QStringLiteral("speed_instant"));
    auto* other = dialog()->findChild<EmojiButton*>(QStringLiteral("speed_normal"));
    QVERIFY(chosen->tint().has_value());
    QVERIFY(!other->tint().has_value());

    // At instant speed a screen opens in its place at once.
    app().pressKey(Qt::Key_Escape);
    app().settle();
    app().tap(app().onTop(QStringLiteral("presetRow0")));
    QCOMPARE(app().top()->objectName(), QStringLiteral("skillSelectionScreen"));
    QCOMPARE(app().top()->pos(), QPoint(0, 0));
    QVERIFY(app().window->at(0)->isHidden());
  }

  void theNextLaunchRestoresWhatWasSet() {
    app().press(QStringLiteral("settingsButton"));
    tapInDialog(QStringLiteral("effectsVolumeDown"));
    tapInDialog(QStringLiteral("speed_fast"));
    tapInDialog(QStringLiteral("fullscreenButton"));
    tapInDialog(QStringLiteral("reducedEffectsButton"));
    tapInDialog(QStringLiteral("highContrastButton"));
    // Fewer effects from the next loss on, without a relaunch.
    QVERIFY(app().settings.pace().reducedEffects);
    QCOMPARE(buttonText(QStringLiteral("reducedEffectsButton")), QStringLiteral("オン"));
    const QString path = app().settingsFolder.filePath(QStringLiteral("settings.conf"));
    const Settings chosen = app().settings.current();

    const ReadSettings read = readSettingsFile(path);
    QVERIFY(read.settings == chosen);
    GameSettings relaunched(path);
    QVERIFY(!relaunched.restore());
    QVERIFY(relaunched.current() == chosen);
    QVERIFY(relaunched.pace().reducedEffects);
    QCOMPARE(relaunched.look(), theme::Look::highContrast);
    StateContainer container;
    GameServices services{.container = container, .language = testLanguage().shown()};
    const auto window = createGameWindow(services, relaunched);
    QVERIFY(window->isFullScreen());
  }

  // The gear's tooltip puts its name on a line above the key; the mute and fullscreen buttons give
  // the key alone.
  void theKeysAreNamedInTheTooltips() {
    const QString key = QStringLiteral("ショートカット：%1");
    QCOMPARE(app().onTop<QAbstractButton>(QStringLiteral("settingsButton"))->toolTip(),
             QStringLiteral("設定\n") + key.arg("O"));
    app().press(QStringLiteral("settingsButton"));
    QCOMPARE(dialog()->findChild<QPushButton*>(QStringLiteral("muteButton"))->toolTip(),
             key.arg("M"));
    QCOMPARE(dialog()->findChild<QPushButton*>(QStringLiteral("fullscreenButton"))->toolTip(),
             key.arg("F11"));
  }
};

}  // namespace saikoro

// Supplies main() with the application object; the moc file belongs to the Q_OBJECT class declared
// above.
QTEST_MAIN(saikoro::SettingsDialogTest)
#include "settings_dialog_test.moc"
