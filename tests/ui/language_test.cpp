// The language on the game's window: chosen in the settings, it shows at
// once on the open dialog and on the run beneath it, Japanese comes back
// byte for byte, and the choice is kept for the next launch.

#include <QPushButton>
#include <QTest>
#include <memory>

#include "game_window_fixture.hpp"
#include "language/game_language.hpp"
#include "test_language.hpp"
#include "ui/screens/settings_dialog.hpp"
#include "ui/settings/settings_file.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

class LanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  SettingsDialog* dialog() { return app().window->findChild<SettingsDialog*>(); }

  void choose(GameLanguage language) {
    SettingsDialog* open = dialog();
    QVERIFY(open != nullptr);
    const QString name = QStringLiteral("language_%1").arg(fromUtf8(toString(language)));
    auto* control = open->findChild<QPushButton*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    GameWindowFixture::tap(control);
    app().settle();
  }

  // What the run shows: its title, the item panel's button and the log's
  // newest line.
  QString runTexts() {
    auto* items = app().window->findChild<EmojiButton*>(QStringLiteral("itemButton"));
    auto* log = app().window->findChild<RunLogModel*>();
    return app().top()->titleBar()->title() + QStringLiteral(" / ") +
           (items == nullptr ? QStringLiteral("(no items button)") : items->plainText()) +
           QStringLiteral(" / ") + (log == nullptr ? QStringLiteral("(no log)") : log->line(0));
  }

 private slots:
  void init() {
    m_app = std::make_unique<GameWindowFixture>();
    QVERIFY(app().startRun(0, 0));
    app().press(QStringLiteral("settingsButton"));
  }
  void cleanup() {
    m_app.reset();
    testLanguage().use(GameLanguage::japanese);
  }

  void theChoiceShowsAtOnceAndJapaneseComesBackAsItWas() {
    const QString japanese = runTexts();
    QVERIFY2(japanese.contains(QStringLiteral("戦闘")), qPrintable(japanese));
    QVERIFY2(japanese.contains(QStringLiteral("BATTLE START：敵「")), qPrintable(japanese));
    QCOMPARE(dialog()->title(), QStringLiteral("⚙️ 設定"));

    choose(GameLanguage::english);
    QCOMPARE(dialog()->title(), QStringLiteral("⚙️ Settings"));
    QCOMPARE(dialog()->closeButton()->text(), QStringLiteral("Close"));
    const QString english = runTexts();
    QVERIFY2(english.contains(QStringLiteral("Battle")), qPrintable(english));
    QVERIFY2(english.contains(QStringLiteral(" / Items / ")), qPrintable(english));
    // The log already on screen is told again in English.
    QVERIFY2(english.contains(QStringLiteral("BATTLE START: \"")), qPrintable(english));
    // The chosen language is marked; the other is not.
    QVERIFY(dialog()->findChild<EmojiButton*>(QStringLiteral("language_en"))->tint().has_value());
    QVERIFY(!dialog()->findChild<EmojiButton*>(QStringLiteral("language_ja"))->tint().has_value());

    choose(GameLanguage::japanese);
    QCOMPARE(runTexts(), japanese);
    QCOMPARE(dialog()->title(), QStringLiteral("⚙️ 設定"));
  }

  void theChoiceIsKeptForTheNextLaunch() {
    choose(GameLanguage::english);
    const QString path = app().settingsFolder.filePath(QStringLiteral("settings.conf"));
    QVERIFY(readSettingsFile(path).settings.language == GameLanguage::english);
    GameSettings relaunched(path);
    QVERIFY(!relaunched.restore());
    QVERIFY(relaunched.language() == GameLanguage::english);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::LanguageTest)
#include "language_test.moc"
