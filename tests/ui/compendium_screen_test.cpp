// The compendium as a player reads it: the entries met with their numbers
// and counts, "？？？" and how to meet the rest, the names an entry
// mentions leading to their entries, and the row of the preset screen that
// opens it.

#include "ui/screens/compendium_screen.hpp"

#include <QTest>
#include <memory>

#include "game_window_fixture.hpp"
#include "test_language.hpp"
#include "ui/widgets/column_text.hpp"
#include "ui/widgets/emoji_button.hpp"

namespace saikoro {

class CompendiumScreenTest : public QObject {
  Q_OBJECT

 private:
  // The texts of an entry's panel, in order.
  static QStringList textsOf(QWidget* panel) {
    QStringList texts;
    for (auto* label : panel->findChildren<ColumnText*>()) {
      texts << label->plainText();
    }
    return texts;
  }

  static CompendiumRecord metOnce(std::initializer_list<const char*> keys) {
    CompendiumRecord record;
    for (const char* key : keys) {
      record.add(key, EntryCounts{.met = 2, .used = 1, .won = 0});
    }
    return record;
  }

 private slots:
  void anEntryMetShowsItsNumbersAndTheRestHowToMeetThem() {
    CompendiumScreen screen(metOnce({"enemy.boss2"}), true, testLanguage().shown());
    screen.resize(520, 900);
    screen.show();
    QCOMPARE(screen.findChild<ColumnText*>(QStringLiteral("compendiumProgress"))->plainText(),
             QStringLiteral("出会った項目 1 / 34"));
    QCOMPARE(textsOf(screen.findChild<QWidget*>(QStringLiteral("compendiumEntry_enemy_boss2"))),
             (QStringList{"👑 回避型",
                          "HP 50・攻撃 10\n能力：回避率あり（高ダメほど回避率上昇）\n"
                          "回避率：ダメージ1につき2%（10〜50%）",
                          "出会ったラン 2 ・ 使ったラン 1 ・ 勝利 0"}));
    QCOMPARE(textsOf(screen.findChild<QWidget*>(QStringLiteral("compendiumEntry_enemy_boss1"))),
             (QStringList{"？？？", "フロア6のボスとして出会える"}));
    QVERIFY(!screen.findChild<QWidget*>(QStringLiteral("compendiumHistoryOff")));
  }

  // The event's choices name focus (met) and warp and recoil (not yet):
  // each leads to its entry.
  void aNameInALineLeadsToItsEntry() {
    CompendiumScreen screen(metOnce({"event.0", "effect.focus"}), false, testLanguage().shown());
    screen.resize(520, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(screen.findChild<QWidget*>(QStringLiteral("compendiumHistoryOff")));
    auto* focus = screen.findChild<EmojiButton*>(QStringLiteral("compendiumLink_effect.focus"));
    QVERIFY(focus);
    QCOMPARE(focus->plainText(), QStringLiteral("→ 🎯 集中"));
    QCOMPARE(
        screen.findChild<EmojiButton*>(QStringLiteral("compendiumLink_effect.warp"))->plainText(),
        QStringLiteral("→ ？？？"));
    QTest::mouseClick(focus, Qt::LeftButton);
    QWidget* target = screen.findChild<QWidget*>(QStringLiteral("compendiumEntry_effect_focus"));
    QTRY_VERIFY(target->hasFocus());
    QVERIFY(target->visibleRegion().isEmpty() == false);
  }

  void thePresetScreenOpensIt() {
    GameWindowFixture app;
    app.press(QStringLiteral("compendiumRow"));
    QCOMPARE(app.screens(), (QStringList{"presetScreen", "compendiumScreen"}));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::CompendiumScreenTest)
#include "compendium_screen_test.moc"
