// Every screen and dialog of the game in another language. In the
// pseudo-language (each text of the catalogue wrapped in « » and 40% longer)
// at the default window size, 520×900, a shown text with letters but
// without the markers escaped the catalogue; in English at the default and
// at the smallest window, 400×600, no Japanese may show. In all, a label
// whose text does not fit its widget would cut or overflow.

#include <QAbstractButton>
#include <QTest>
#include <memory>
#include <vector>

#include "core/reward_choices.hpp"
#include "game_window_fixture.hpp"
#include "language/game_language.hpp"
#include "shown_language_faults.hpp"
#include "test_language.hpp"
#include "ui/screens/how_to_play_dialog.hpp"

namespace saikoro {

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;
  Shown m_shown = Shown::pseudo;

  GameWindowFixture& app() { return *m_app; }

  void expectSound(const QString& where) {
    app().settle();
    const QStringList found = shownLanguageFaults(where, m_shown);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
  }

  // Opens a dialog by its control on the top screen, checks it, closes it.
  void checkDialog(const QString& control) {
    app().press(control);
    expectSound(control);
    rejectOpenDialogs();
    app().settle();
  }

  // Opens "📖 遊び方" and checks each of its pages, then closes it.
  void checkHowToPlay() {
    app().press(QStringLiteral("howToPlayRow"));
    auto* dialog = app().window->findChild<HowToPlayDialog*>();
    QVERIFY(dialog != nullptr);
    const auto pages = static_cast<int>(HowToPlayDialog::pages(testLanguage().shown()).size());
    for (int page = 0; page < pages; ++page) {
      QCOMPARE(dialog->page(), page);
      expectSound(QStringLiteral("howToPlayDialog page %1").arg(page + 1));
      if (page + 1 < pages) {
        GameWindowFixture::tap(
            dialog->findChild<QAbstractButton*>(QStringLiteral("howToPlayNext")));
      }
    }
    dialog->reject();
    app().settle();
  }

  void show(const GameStateChanges& changes, const QString& view) {
    app().publish(changes);
    QVERIFY2(app().shown(view) != nullptr, qPrintable(view));
    expectSound(view);
  }

  void visitEveryScreen(Shown shown, QSize size) {
    m_shown = shown;
    m_app = std::make_unique<GameWindowFixture>();
    app().window->resize(size);

    expectSound(QStringLiteral("presetScreen"));
    checkDialog(QStringLiteral("settingsButton"));
    checkDialog(QStringLiteral("seedRow"));
    app().press(QStringLiteral("recordsRow"));
    expectSound(QStringLiteral("recordsScreen"));
    app().stack().close();
    app().press(QStringLiteral("achievementsRow"));
    expectSound(QStringLiteral("achievementsScreen"));
    app().stack().close();
    app().press(QStringLiteral("compendiumRow"));
    expectSound(QStringLiteral("compendiumScreen"));
    app().stack().close();
    checkHowToPlay();
    app().press(QStringLiteral("presetRow0"));
    expectSound(QStringLiteral("skillSelectionScreen"));
    app().stack().close();

    QVERIFY(app().startRun(0, 0));
    expectSound(QStringLiteral("battle"));
    for (const QString& control : {QStringLiteral("itemButton"), QStringLiteral("diceInfoButton"),
                                   QStringLiteral("skillRow"), QStringLiteral("restartButton")}) {
      checkDialog(control);
    }

    const SkillList owned{SkillType::lifeInsurance};
    show({.view = ViewState::reward,
          .floor = 2,
          .equippedSkills = owned,
          .ownedSkills = owned,
          .pendingRewardChoices =
              RewardChoices{skillChoice(SkillType::calculator), skipRewardChoice}},
         QStringLiteral("rewardView"));
    checkDialog(QStringLiteral("skillManagementButton"));
    show({.view = ViewState::shop,
          .floor = 2,
          .gold = 50,
          .shopOffers = ShopOffers(
              std::vector<ShopOffer>{ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 8},
                                     ShopOffer{std::nullopt, SkillType::safety, "ご安全に", 20}})},
         QStringLiteral("shopView"));
    show({.view = ViewState::event, .floor = 3, .eventState = EventState{0, false}},
         QStringLiteral("eventView"));
    show({.view = ViewState::bossPrep, .floor = 6}, QStringLiteral("bossPrepView"));
    show({.view = ViewState::runEnd}, QStringLiteral("runEndView"));
  }

 private slots:
  void cleanup() {
    m_app.reset();
    testLanguage().use(GameLanguage::japanese);
  }

  void inThePseudoLanguageAtTheDefaultSize() {
    QVERIFY(testLanguage().useCatalogue(QStringLiteral(SAIKORO_PSEUDO_CATALOGUE)));
    visitEveryScreen(Shown::pseudo, QSize(520, 900));
  }

  void inEnglishAtTheDefaultSize() {
    testLanguage().use(GameLanguage::english);
    visitEveryScreen(Shown::english, QSize(520, 900));
  }

  void inEnglishAtTheSmallestSize() {
    testLanguage().use(GameLanguage::english);
    visitEveryScreen(Shown::english, QSize(400, 600));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::PseudoLanguageTest)
#include "pseudo_language_test.moc"
