// "📖 遊び方": opened from the preset screen, its pages step forward and
// back and stop at the ends, each with a picture of the game's own, and the
// numbers in them are those of the rules' tables.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "game_window_fixture.hpp"
#include "test_language.hpp"
#include "ui/screens/how_to_play_dialog.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

class HowToPlayTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  HowToPlayDialog* dialog() {
    for (HowToPlayDialog* shown : app().window->findChildren<HowToPlayDialog*>()) {
      if (shown->isVisible()) {
        return shown;
      }
    }
    return nullptr;
  }

  // The shown part of that name in the open dialog, or null.
  template <class W = QWidget>
  W* part(const QString& name) {
    if (dialog() == nullptr) {
      return nullptr;
    }
    for (W* found : dialog()->findChildren<W*>(name)) {
      if (found->isVisible()) {
        return found;
      }
    }
    return nullptr;
  }

  void tapInDialog(const QString& name) {
    auto* button = part<QPushButton>(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    GameWindowFixture::tap(button);
    app().settle();
  }

 private slots:
  void init() {
    m_app = std::make_unique<GameWindowFixture>();
    app().press(QStringLiteral("howToPlayRow"));
  }
  void cleanup() { m_app.reset(); }

  void thePagesStepThroughWithAPictureEachAndStopAtTheEnds() {
    QVERIFY(dialog() != nullptr);
    const std::vector<HowToPlayDialog::Page> pages = HowToPlayDialog::pages(testLanguage().shown());
    const int count = static_cast<int>(pages.size());
    QVERIFY(count >= 7);
    QVERIFY(!part<QPushButton>(QStringLiteral("howToPlayPrevious"))->isEnabled());
    QStringList headings;
    for (int page = 0; page < count; ++page) {
      QCOMPARE(dialog()->page(), page);
      QCOMPARE(part<EmojiLabel>(QStringLiteral("howToPlayPage"))->plainText(),
               QStringLiteral("%1 / %2").arg(page + 1).arg(count));
      QVERIFY2(!part<QLabel>(QStringLiteral("howToPlayPicture"))->pixmap().isNull(),
               qPrintable(QString::number(page)));
      headings << part<EmojiLabel>(QStringLiteral("howToPlayHeading"))->plainText();
      QCOMPARE(part<EmojiLabel>(QStringLiteral("howToPlayText"))->plainText(),
               pages[static_cast<std::size_t>(page)].text);
      if (page + 1 < count) {
        tapInDialog(QStringLiteral("howToPlayNext"));
      }
    }
    QVERIFY(!part<QPushButton>(QStringLiteral("howToPlayNext"))->isEnabled());
    QCOMPARE(headings.removeDuplicates(), 0);
    tapInDialog(QStringLiteral("howToPlayPrevious"));
    QCOMPARE(dialog()->page(), count - 2);
  }

  // The numbers come from the rules' tables: the normal die's faces and its
  // share of 1s, the first enemy, the items, skills and slots, every effect,
  // the floors, the bosses.
  void theNumbersAreTheRulesOwn() {
    QStringList pages;
    for (const HowToPlayDialog::Page& page : HowToPlayDialog::pages(testLanguage().shown())) {
      pages << page.text;
    }
    const QString all = pages.join(QLatin1Char('\n'));
    const DicePreset& normal = dicePresets.front();
    QStringList faces;
    for (const int face : normal.faces) {
      faces << QString::number(face);
    }
    const auto ones = std::count(normal.faces.begin(), normal.faces.end(), 1);
    const long bust =
        std::lround(100.0 * static_cast<double>(ones) / static_cast<double>(normal.faces.size()));
    const EnemyTemplate& firstEnemy = normalEnemies.front();
    for (const QString& expected : {
             faces.join(QStringLiteral(", ")),
             QStringLiteral("最大%1面").arg(kMaxDieFaces),
             QStringLiteral("バースト率 %1%").arg(bust),
             QStringLiteral("「%1」はHP %2・攻撃 %3")
                 .arg(fromUtf8(firstEnemy.name))
                 .arg(firstEnemy.hp)
                 .arg(firstEnemy.attack),
             QStringLiteral("アイテムは%1種類").arg(itemSpecs.size()),
             QStringLiteral("スキルは%1種類").arg(skills.size()),
             QStringLiteral("%1つまで").arg(kSkillSlots),
             QStringLiteral("全%1フロア").arg(GameState::kMaxFloor),
             QStringLiteral("%1体のボス").arg(bosses.size()),
         }) {
      QVERIFY2(all.contains(expected), qPrintable(expected));
    }
    for (const EventEffectType effect : allValues<EventEffectType>()) {
      QVERIFY2(all.contains(fromUtf8(effectName(effect))),
               qPrintable(fromUtf8(effectName(effect))));
    }
  }

  // The page is read out as it stands; the dialog holds the focus while it
  // is open and gives it back to the presets when it closes.
  void thePageIsReadableAndTheFocusComesBack() {
    const std::vector<HowToPlayDialog::Page> pages = HowToPlayDialog::pages(testLanguage().shown());
    for (const std::size_t page : {0U, 1U}) {
      auto* text = part<EmojiLabel>(QStringLiteral("howToPlayText"));
      QVERIFY(text != nullptr);
      QCOMPARE(text->plainText(), pages[page].text);
      QCOMPARE(text->accessibleName(), pages[page].text);
      tapInDialog(QStringLiteral("howToPlayNext"));
    }
    QVERIFY(dialog()->isAncestorOf(QApplication::focusWidget()) ||
            dialog() == QApplication::focusWidget());
    app().pressKey(Qt::Key_Escape);
    QVERIFY(dialog() == nullptr);
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QVERIFY(app().window->top()->isAncestorOf(QApplication::focusWidget()));
  }

  // F1 opens the pages, → and ← turn them (and stop at the ends), Esc
  // closes them; the buttons' tooltips name the keys.
  void theKeysOpenTurnAndClose() {
    app().pressKey(Qt::Key_Escape);
    QVERIFY(dialog() == nullptr);
    app().pressKey(Qt::Key_F1);
    QVERIFY(dialog() != nullptr);
    QVERIFY(part<QPushButton>(QStringLiteral("howToPlayNext"))
                ->toolTip()
                .contains(QStringLiteral("→")));
    QVERIFY(part<QPushButton>(QStringLiteral("howToPlayPrevious"))
                ->toolTip()
                .contains(QStringLiteral("←")));
    const int last = static_cast<int>(HowToPlayDialog::pages(testLanguage().shown()).size()) - 1;
    for (int press = 0; press <= last; ++press) {
      app().pressKey(Qt::Key_Right);
    }
    QCOMPARE(dialog()->page(), last);
    app().pressKey(Qt::Key_Left);
    QCOMPARE(dialog()->page(), last - 1);
    app().pressKey(Qt::Key_Escape);
    QVERIFY(dialog() == nullptr);
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
  }

  void closingReturnsToThePresets() {
    tapInDialog(QStringLiteral("closeButton"));
    QVERIFY(dialog() == nullptr);
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::HowToPlayTest)
#include "how_to_play_test.moc"
