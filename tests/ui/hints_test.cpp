// First-run hints: each situation's hint shows once, by the control it is
// about, and is kept as seen; the next tap or key closes it and still does
// what it does; turned off, none shows; shown again on request.

#include <QPushButton>
#include <QTest>
#include <memory>

#include "game_window_fixture.hpp"
#include "ui/hints/hint_guide.hpp"
#include "ui/screens/settings_dialog.hpp"
#include "ui/widgets/chip_popup.hpp"

namespace saikoro {

class HintsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  ChipPopup* hint() { return app().shown<ChipPopup>(QStringLiteral("hintPopup")); }

  // The hint shown lies by the control it is about: touching it, above or
  // below, and no wider than the window.
  void verifyBeside(ChipPopup* popup, const QString& anchorName) {
    QWidget* anchor = app().shown(anchorName);
    QVERIFY(anchor != nullptr);
    QWidget* window = app().window.get();
    const QRect area(popup->mapTo(window, QPoint()), popup->size());
    const QRect about(anchor->mapTo(window, QPoint()), anchor->size());
    QVERIFY2(qAbs(area.top() - about.bottom()) <= 8 || qAbs(area.bottom() - about.top()) <= 8,
             qPrintable(QStringLiteral("hint %1,%2 %3x%4 by %5,%6 %7x%8")
                            .arg(area.x())
                            .arg(area.y())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(about.x())
                            .arg(about.y())
                            .arg(about.width())
                            .arg(about.height())));
    QVERIFY(QRect(QPoint(), window->size()).contains(area));
  }

  SettingsDialog* settingsDialog() {
    for (SettingsDialog* shown : app().window->findChildren<SettingsDialog*>()) {
      if (shown->isVisible()) {
        return shown;
      }
    }
    return nullptr;
  }

  void startRun() {
    QVERIFY(app().startRun(0, 0));
    app().settle();
  }

 private slots:
  void init() { m_app = std::make_unique<GameWindowFixture>(); }
  void cleanup() {
    QCOMPARE(app().draws.remaining(), std::size_t{0});
    m_app.reset();
  }

  void theFirstBattleShowsItsHintByTheDieAndATapClosesItAndStillRolls() {
    startRun();
    ChipPopup* popup = hint();
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->text(), HintGuide::text(Hint::battle));
    QCOMPARE(popup->accessibleName(), HintGuide::text(Hint::battle));
    verifyBeside(popup, QStringLiteral("dicePanel"));
    QVERIFY(app().settings.current().seenHints == std::set<Hint>{Hint::battle});

    app().drawInts({3});
    app().press(QStringLiteral("rollButton"));
    QVERIFY(hint() == nullptr);
    QTRY_COMPARE(app().state().battle.lastRoll.value_or(0), 4);
  }

  void aKeyClosesTheHintAndStillActs() {
    startRun();
    QVERIFY(hint() != nullptr);
    app().pressKey(Qt::Key_O);
    QVERIFY(hint() == nullptr);
    QVERIFY(settingsDialog() != nullptr);
  }

  // One hint at a time, the most pressing first; the others wait for the
  // next state that shows them.
  void aHintSeenNeverShowsAgainAndTheNextSituationTakesItsTurn() {
    startRun();
    QCOMPARE(hint()->text(), HintGuide::text(Hint::battle));
    app().publish({.inventory = Inventory{{ItemType::healPack, 1}}});
    QCOMPARE(hint()->text(), HintGuide::text(Hint::battle));
    app().pressKey(Qt::Key_Shift);
    QVERIFY(hint() == nullptr);
    app().publish({.gold = 5});
    QVERIFY(hint() != nullptr);
    QCOMPARE(hint()->text(), HintGuide::text(Hint::item));
    verifyBeside(hint(), QStringLiteral("itemPanel"));
    app().pressKey(Qt::Key_Shift);
    app().publish({.gold = 6});
    QVERIFY(hint() == nullptr);
    QVERIFY((app().settings.current().seenHints == std::set<Hint>{Hint::battle, Hint::item}));
  }

  void eachViewShowsItsHintByWhatItExplains_data() {
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("shop") << int(Hint::shop) << "shopTitle";
    QTest::newRow("event") << int(Hint::event) << "eventStatus";
  }

  void eachViewShowsItsHintByWhatItExplains() {
    QFETCH(int, hint);
    QFETCH(QString, anchor);
    Settings seen = app().settings.current();
    seen.seenHints = {Hint::battle};
    app().settings.change(seen);
    startRun();
    QVERIFY(this->hint() == nullptr);
    const auto shown = static_cast<Hint>(hint);
    app().publish({.view = shown == Hint::shop ? ViewState::shop : ViewState::event,
                   .eventState = EventState{0, false}});
    QVERIFY(this->hint() != nullptr);
    QCOMPARE(this->hint()->text(), HintGuide::text(shown));
    verifyBeside(this->hint(), anchor);
  }

  void theHintsTurnedOffShowNoneAndShowAgainOnRequest() {
    Settings off = app().settings.current();
    off.hintsOff = true;
    app().settings.change(off);
    startRun();
    QVERIFY(hint() == nullptr);
    QVERIFY(app().settings.current().seenHints.empty());

    // Turned on again from the settings, with what was seen forgotten.
    Settings on = app().settings.current();
    on.hintsOff = false;
    on.seenHints = {Hint::battle, Hint::item};
    app().settings.change(on);
    app().pressKey(Qt::Key_O);
    QVERIFY(settingsDialog() != nullptr);
    auto* again = settingsDialog()->findChild<QPushButton*>(QStringLiteral("hintsAgainButton"));
    QVERIFY(again != nullptr && again->isEnabled());
    GameWindowFixture::tap(again);
    app().settle();
    QVERIFY(app().settings.current().seenHints.empty());
    QVERIFY(!again->isEnabled());
    app().pressKey(Qt::Key_Escape);
    app().publish({.gold = 5});
    QVERIFY(hint() != nullptr);
    QCOMPARE(hint()->text(), HintGuide::text(Hint::battle));
  }

  void theSeenHintsOutliveTheGame() {
    startRun();
    QVERIFY(hint() != nullptr);
    GameSettings later(app().settingsFolder.filePath(QStringLiteral("settings.conf")));
    later.restore();
    QVERIFY(later.current().seenHints == std::set<Hint>{Hint::battle});
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::HintsTest)
#include "hints_test.moc"
