// The battle dialogs: the item screen, the skill dialog and the dice dialog,
// what they list, what they offer and why they refuse, and how they close.

#include <QDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "battle_view_fixture.hpp"
#include "ui/screens/battle/dice_dialog.hpp"
#include "ui/screens/battle/item_screen.hpp"
#include "ui/screens/battle/skill_dialog.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"

// Drives the item, skill and dice dialogs as a player would. A test prepares the battle state
// through the harness, opens the view, taps an opener button and then reads labels and buttons by
// object name. Preparation normally comes before opening, because a dialog shows the state it was
// opened with. The tests then check the listed texts, the refusal or action button offered, the
// resulting game state, and that the dialog goes away. Choices must also keep their place while
// the details around them change.
Q_DECLARE_METATYPE(saikoro::ItemType)

namespace saikoro {

class BattleDialogsTest : public QObject {
  Q_OBJECT

 private:
  // Created before and destroyed after each test function and each data row, so no inventory,
  // skill or open dialog carries over to the next case.
  std::unique_ptr<BattleHarness> m_battle;

  BattleHarness& battle() { return *m_battle; }

  // Taps the opener, then looks the dialog up by type and object name. A dialog that exists but is
  // hidden counts as not opened and gives a null pointer.
  template <class D>
  D* openDialog(const QString& name, const QString& opener) {
    BattleHarness::tap(battle().find(opener));
    auto* dialog = battle().find<D>(name);
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
  }
  ItemScreen* openItems() { return openDialog<ItemScreen>("itemScreen", "itemButton"); }
  SkillDialog* openSkills() { return openDialog<SkillDialog>("skillDialog", "skillRow"); }
  DiceDialog* openDice() { return openDialog<DiceDialog>("diceDialog", "diceInfoButton"); }

  // Button names are built from the enum's own text, so doubler becomes itemChoice_doubler.
  // Renaming an enum value's text or the prefix in the dialog breaks these lookups.
  static QString itemChoice(ItemType item) {
    return QStringLiteral("itemChoice_") + fromUtf8(toString(item));
  }
  static QString skillChoice(SkillType skill) {
    return QStringLiteral("skillChoice_") + fromUtf8(toString(skill));
  }
  // Searches all descendants and gives a null pointer when none matches. Several tests depend on
  // that: a missing button is how they tell that an action is not offered.
  template <class W = QWidget>
  static W* in(QWidget* dialog, const QString& name) {
    return dialog->findChild<W*>(name);
  }
  // A missing label reads as an empty string, so a comparison fails with a readable message
  // instead of dereferencing null.
  static QString labelOf(QWidget* dialog, const QString& name) {
    auto* label = in<EmojiLabel>(dialog, name);
    return label != nullptr ? label->plainText() : QString();
  }

 private slots:
  void init() { m_battle = std::make_unique<BattleHarness>(); }
  void cleanup() { m_battle.reset(); }

  void emptyInventoryListsNothing() {
    battle().open();
    ItemScreen* items = openItems();
    QVERIFY(items != nullptr);
    QCOMPARE(items->title(), QStringLiteral("🎒 アイテム"));
    QVERIFY(labelTexts(items).contains("所持アイテムなし"));
    QVERIFY(labelTexts(items).contains("アイテムを選択してください"));
    QCOMPARE(items->findChildren<EmojiButton*>().size(), 0);
  }

  // The eight kinds once came alike in the table's order, held or not.
  void heldItemsComeFirstAndTheOthersDimmed() {
    battle().give(ItemType::healPack, 1);
    battle().give(ItemType::safetyNet, 2);
    battle().open();
    ItemScreen* items = openItems();
    QList<EmojiButton*> buttons;
    for (const ItemType item : allValues<ItemType>()) {
      buttons << in<EmojiButton>(items, itemChoice(item));
    }
    // Reading order: row by row, left to right.
    std::sort(buttons.begin(), buttons.end(), [items](EmojiButton* a, EmojiButton* b) {
      const QPoint pa = a->mapTo(items, QPoint());
      const QPoint pb = b->mapTo(items, QPoint());
      return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QStringList labels;
    QStringList dimmed;
    for (EmojiButton* button : buttons) {
      labels << button->plainText();
      if (button->palette().color(QPalette::ButtonText) == theme::greyTextColor()) {
        dimmed << button->plainText();
      }
    }
    QCOMPARE(labels, (QStringList{"セーフティネット x2", "回復パック x1", "再振りトークン x0",
                                  "倍化装置 x0", "限界突破 x0", "全賭けスイッチ x0", "増設装甲 x0",
                                  "浄化装置 x0"}));
    QCOMPARE(dimmed, labels.mid(2));
  }

  // "使用する" once moved down and up with the lines of the item above it:
  // the doubler and the armour have a drawback line, the heal pack none.
  void useButtonStaysInPlaceFromItemToItem() {
    battle().give(ItemType::doubler, 1);
    battle().give(ItemType::healPack, 1);
    battle().give(ItemType::armorPlating, 1);
    battle().open();
    ItemScreen* items = openItems();
    QSet<int> tops;
    for (const ItemType item : {ItemType::doubler, ItemType::healPack, ItemType::armorPlating}) {
      BattleHarness::tap(in(items, itemChoice(item)));
      QCoreApplication::processEvents();
      QWidget* use = nullptr;
      for (QWidget* found : items->findChildren<QWidget*>("useItemButton")) {
        use = found->isVisible() ? found : use;
      }
      QVERIFY(use != nullptr);
      tops << use->mapTo(items, QPoint()).y();
    }
    QCOMPARE(tops.size(), 1);
  }

  // Selection shows in two ways, a translucent blue tint and an outline of 2 instead of 1. The
  // second button is checked as well, so that marking every choice would not pass.
  void selectedItemShowsItsSpecificationAndTint() {
    battle().give(ItemType::doubler, 1);
    battle().open();
    ItemScreen* items = openItems();
    BattleHarness::tap(in(items, itemChoice(ItemType::doubler)));
    QCOMPARE(nameOf(items->selectedItem()), QStringLiteral("doubler"));
    const QStringList texts = labelTexts(items);
    for (const char* line :
         {"📋 倍化装置", "カテゴリ：OTK", "使用タイミング：振る前（1ターン1個）",
          "効果：次に止めた時、与えるダメージ×2", "副作用：次の敵ターン被ダメ+50%", "所持数：1"}) {
      QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    }
    auto* chosen = in<EmojiButton>(items, itemChoice(ItemType::doubler));
    QCOMPARE(chosen->tint().value_or(QColor()),
             theme::withOpacity(theme::base(theme::Accent::blue), 0.3));
    QCOMPARE(chosen->outlineWidth(), 2.0);
    auto* other = in<EmojiButton>(items, itemChoice(ItemType::healPack));
    QVERIFY(!other->tint());
    QCOMPARE(other->outlineWidth(), 1.0);
    QVERIFY(in(items, "useItemButton") != nullptr);
  }

  void itemWithoutDrawbackHasNoDrawbackLine() {
    battle().give(ItemType::healPack, 2);
    battle().open();
    ItemScreen* items = openItems();
    // Selects through the dialog's own method instead of a tap, since only the details text
    // matters here.
    items->select(ItemType::healPack);
    const QStringList texts = labelTexts(items);
    QVERIFY(texts.contains("効果：HP+10"));
    QVERIFY(std::none_of(texts.begin(), texts.end(),
                         [](const QString& t) { return t.startsWith("副作用："); }));
  }

  // The rows also fix the order in which reasons win. Holding none comes before both the
  // used-this-turn and the dying reason. While dying, only the reroll token passes, and it passes
  // even when an item was already used this turn.
  void itemRefusalReasons_data() {
    QTest::addColumn<ItemType>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pendingDeath");
    QTest::addColumn<bool>("usedThisTurn");
    QTest::addColumn<QString>("refusal");  // empty: usable
    QTest::newRow("none held") << ItemType::safetyNet << 0 << false << false << "所持数が0です";
    QTest::newRow("none held, used")
        << ItemType::safetyNet << 0 << false << true << "所持数が0です";
    QTest::newRow("held") << ItemType::safetyNet << 1 << false << false << "";
    QTest::newRow("already used") << ItemType::healPack << 2 << false << true
                                  << "このターンは既にアイテムを使用済み";
    QTest::newRow("dying, heal") << ItemType::healPack << 2 << true << false
                                 << "死亡時は再振りトークンのみ使用可能";
    QTest::newRow("dying, token after a use") << ItemType::rerollToken << 1 << true << true << "";
    QTest::newRow("dying, no token")
        << ItemType::rerollToken << 0 << true << false << "所持数が0です";
    // No debuff runs in a fresh battle.
    QTest::newRow("purifier, no debuff")
        << ItemType::purifier << 1 << false << false << "解除できるデバフなし";
  }

  void itemRefusalReasons() {
    QFETCH(ItemType, item);
    QFETCH(int, count);
    QFETCH(bool, pendingDeath);
    QFETCH(bool, usedThisTurn);
    QFETCH(QString, refusal);
    // With an empty inventory the screen has no item buttons at all, so the rows with a count of 0
    // would have nothing to tap.
    battle().give(ItemType::purifier, 1);  // something is held, so the buttons show
    battle().give(item, count);
    battle().setUp({.usedItemThisTurn = usedThisTurn, .pendingDeath = pendingDeath});
    battle().open();
    ItemScreen* items = openItems();
    BattleHarness::tap(in(items, itemChoice(item)));
    // The use button and the refusal label exclude each other, so each branch checks that one is
    // present and the other absent.
    if (refusal.isEmpty()) {
      QVERIFY(in(items, "useItemButton") != nullptr);
      QVERIFY(in(items, "itemRefusal") == nullptr);
    } else {
      QVERIFY(in(items, "useItemButton") == nullptr);
      QCOMPARE(labelOf(items, "itemRefusal"), QStringLiteral("使用不可：") + refusal);
    }
  }

  // The pack's 10 points take the player from 25 to 35 and its count from 1 to 0. The dialog may
  // disappear only once pending events run, hence the wait before the scrim is checked.
  void usingAnItemCallsTheControllerAndCloses() {
    battle().setUp({.player = PlayerState{25, 40}});
    battle().give(ItemType::healPack, 1);
    battle().open();
    ItemScreen* items = openItems();
    BattleHarness::tap(in(items, itemChoice(ItemType::healPack)));
    BattleHarness::tap(in(items, "useItemButton"));
    QCOMPARE(battle().state().player.hp, 35);
    QCOMPARE(battle().state().inventory.valueOr(ItemType::healPack, 0), 0);
    QVERIFY(QTest::qWaitFor([&] { return battle().find("itemScreen") == nullptr; }));
    QVERIFY(battle().find("dialogScrim") == nullptr);
  }

  // The count changes from outside while the screen is open. Selecting afterwards refreshes the
  // details, yet both the button and the details must still give the count from opening.
  void dialogShowsTheStateItOpenedWith() {
    battle().give(ItemType::healPack, 1);
    battle().open();
    ItemScreen* items = openItems();
    battle().give(ItemType::healPack, 3);
    items->select(ItemType::healPack);
    QCOMPARE(in<EmojiButton>(items, itemChoice(ItemType::healPack))->plainText(),
             QStringLiteral("回復パック x1"));
    QVERIFY(labelTexts(items).contains("所持数：1"));
  }

  void tapOutsideClosesAndTapInsideDoesNot() {
    battle().open();
    ItemScreen* items = openItems();
    QWidget* scrim = battle().find("dialogScrim");
    QVERIFY(scrim != nullptr);
    // The click is sent straight to the scrim, at a point covered by the dialog, so the scrim has
    // to judge by position whether to close. The point (5, 5) lies in the window's corner, outside
    // the dialog.
    QTest::mouseClick(scrim, Qt::LeftButton, {}, items->geometry().center());
    QVERIFY(battle().find("itemScreen") != nullptr);
    QTest::mouseClick(scrim, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(QTest::qWaitFor([&] { return battle().find("itemScreen") == nullptr; }));
  }

  // The dialogs once centred themselves anew on every selection, so the
  // choices moved under the pointer between two taps.
  void choicesStayPutAcrossSelections_data() {
    QTest::addColumn<QString>("opener");
    // The first tap of each row is also the choice whose position is tracked through all the taps.
    QTest::addColumn<QStringList>("taps");
    QTest::newRow("items: nothing, then an item")
        << "itemButton" << QStringList{itemChoice(ItemType::rerollToken)};
    QTest::newRow("items: short, then long details")
        << "itemButton"
        << QStringList{itemChoice(ItemType::healPack), itemChoice(ItemType::doubler)};
    QTest::newRow("skills: a skill, then another")
        << "skillRow"
        << QStringList{skillChoice(SkillType::littleExtra), skillChoice(SkillType::safety)};
  }

  void choicesStayPutAcrossSelections() {
    QFETCH(QString, opener);
    QFETCH(QStringList, taps);
    battle().give(ItemType::rerollToken, 1);
    battle().give(ItemType::healPack, 2);
    battle().give(ItemType::doubler, 1);
    battle().setUp({.equippedSkills = SkillList{SkillType::safety},
                    .ownedSkills = SkillList{SkillType::safety, SkillType::littleExtra}});
    battle().open();
    BattleHarness::tap(battle().find(opener));
    QDialog* dialog = nullptr;
    // The dialog's type depends on the row's opener, so the visible one is picked out instead of
    // being looked up by name.
    for (QDialog* shown : battle().window.findChildren<QDialog*>()) {
      dialog = shown->isVisible() ? shown : dialog;
    }
    QVERIFY(dialog != nullptr);
    QSet<int> heights{dialog->height()};
    // Finds the choice afresh by name each time, which works even if a selection replaces the
    // buttons. Positions are in window coordinates, so a shift of the whole dialog counts as
    // movement too.
    auto place = [&](const QString& name) {
      QWidget* choice = in(dialog, name);
      return choice != nullptr ? choice->mapTo(&battle().window, QPoint()) : QPoint(-1, -1);
    };
    const QPoint opened = place(taps.first());
    for (const QString& choice : taps) {
      BattleHarness::tap(in(dialog, choice));
      QCOMPARE(place(taps.first()), opened);
      heights << dialog->height();
    }
    // Without a change in height the position checks would pass trivially, because nothing would
    // have pushed the choices around.
    QVERIFY(heights.size() > 1);  // the content did change the dialog's height
  }

  void dialogCoversTheViewWhileOpen() {
    battle().open();
    DiceDialog* dice = openDice();
    QVERIFY(dice != nullptr);
    // Drawn in the game's window itself, not in a window of its own.
    QVERIFY(battle().window.isAncestorOf(dice));
    QVERIFY(battle().window.rect().contains(dice->geometry()));
    QWidget* scrim = battle().find("dialogScrim");
    QCOMPARE(scrim->geometry(), battle().window.rect());
    QPushButton* roll = battle().find<QPushButton>("rollButton");
    // Asks the window which widget lies at the centre of the roll button. It must be the scrim or
    // something inside it, so a click there cannot roll while the dialog is open.
    QWidget* hit = battle().window.childAt(roll->mapTo(&battle().window, roll->rect().center()));
    QVERIFY(hit == scrim || scrim->isAncestorOf(hit));
    BattleHarness::tap(dice->closeButton());
    QVERIFY(QTest::qWaitFor([&] { return battle().find("diceDialog") == nullptr; }));
  }

  void skillDialogWithoutSkillsAsksForOne() {
    battle().open();
    SkillDialog* skills = openSkills();
    QCOMPARE(skills->title(), QStringLiteral("✨ スキル管理"));
    QVERIFY(labelTexts(skills).contains("装備中（0/2）:"));
    QVERIFY(labelTexts(skills).contains("スキルを選択してください"));
  }

  // The dialog opens with the equipped skill already selected, so no tap is needed. The cooldown
  // appears twice with different meanings: the skill's full length, and the 2 battles still
  // remaining from the prepared state.
  void littleExtraOnCooldownIsRefused() {
    battle().setUp({.equippedSkills = SkillList{SkillType::littleExtra},
                    .ownedSkills = SkillList{SkillType::littleExtra},
                    .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 2}}});
    battle().open();
    SkillDialog* skills = openSkills();
    QCOMPARE(nameOf(skills->selectedSkill()), QStringLiteral("littleExtra"));
    const QStringList texts = labelTexts(skills);
    for (const char* line :
         {"✨ 少しの追加", "タイプ：アクティブ（手動発動）", "クールダウン：2戦闘",
          "効果：各ロールに+1（CD: 2戦闘）", "装備状態：装備中 ★"}) {
      QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    }
    QCOMPARE(labelOf(skills, "skillRefusal"),
             QStringLiteral("使用不可：クールダウン中（残り2戦闘）"));
    QVERIFY(in(skills, "activateSkillButton") == nullptr);
  }

  // At the narrowest window the refusal once broke inside its reason and
  // left "闘）" alone on a line: where the whole does not fit, it breaks
  // after "使用不可：" and the reason stays whole.
  void refusalBreaksOnlyAfterItsColon_data() {
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<QString>("shown");
    QTest::newRow("wide window") << 520 << "使用不可：クールダウン中（残り2戦闘）";
    QTest::newRow("narrowest window") << 400 << "使用不可：\nクールダウン中（残り2戦闘）";
  }

  void refusalBreaksOnlyAfterItsColon() {
    QFETCH(int, windowWidth);
    QFETCH(QString, shown);
    // The width is set before the dialog opens, so its text is laid out for that width from the
    // start.
    battle().window.resize(windowWidth, 900);
    battle().setUp({.equippedSkills = SkillList{SkillType::littleExtra},
                    .ownedSkills = SkillList{SkillType::littleExtra},
                    .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 2}}});
    battle().open();
    SkillDialog* skills = openSkills();
    QVERIFY(skills != nullptr);
    auto* refusal = in<EmojiLabel>(skills, "skillRefusal");
    QCOMPARE(refusal->plainText(), shown);
    // The text holds only the intended line break. Measuring each line against the label's inner
    // width shows that the label has no need to wrap it again.
    const QFontMetrics metrics(refusal->font());
    for (const QString& line : shown.split(QLatin1Char('\n'))) {
      QVERIFY2(metrics.horizontalAdvance(line) <= refusal->contentsRect().width(),
               qPrintable(line));
    }
  }

  void readyLittleExtraActivatesAndCloses() {
    battle().setUp({.equippedSkills = SkillList{SkillType::littleExtra},
                    .ownedSkills = SkillList{SkillType::littleExtra}});
    battle().open();
    SkillDialog* skills = openSkills();
    BattleHarness::tap(in(skills, "activateSkillButton"));
    QVERIFY(battle().state().battle.littleExtraActive);
    QCOMPARE(battle().state().skillCooldowns.valueOr(SkillType::littleExtra, 0), 2);
    QCOMPARE(fromUtf8(logLine(battle().state().log.back(), sourceLanguage())),
             QStringLiteral("✨ 少しの追加：発動（CD: 2戦闘）"));
    QVERIFY(QTest::qWaitFor([&] { return battle().find("skillDialog") == nullptr; }));
  }

  // The equipped skill is selected first even though another is owned. Outline widths tell the
  // cases apart: 3 for a choice both equipped and selected, 2 for one that is only selected. The
  // star in the label marks equipped skills.
  void ownedButUnequippedSkillIsRefused() {
    battle().setUp({.equippedSkills = SkillList{SkillType::safety},
                    .ownedSkills = SkillList{SkillType::safety, SkillType::littleExtra}});
    battle().open();
    SkillDialog* skills = openSkills();
    QCOMPARE(nameOf(skills->selectedSkill()), QStringLiteral("safety"));
    QVERIFY(in(skills, "passiveNote") != nullptr);
    QCOMPARE(in<EmojiButton>(skills, skillChoice(SkillType::safety))->plainText(),
             QStringLiteral("ご安全に ★"));
    QCOMPARE(in<EmojiButton>(skills, skillChoice(SkillType::safety))->outlineWidth(), 3.0);

    BattleHarness::tap(in(skills, skillChoice(SkillType::littleExtra)));
    auto* chosen = in<EmojiButton>(skills, skillChoice(SkillType::littleExtra));
    QCOMPARE(chosen->plainText(), QStringLiteral("少しの追加"));
    QCOMPARE(chosen->outlineWidth(), 2.0);
    QVERIFY(chosen->tint().has_value());
    QVERIFY(labelTexts(skills).contains("装備状態：未装備"));
    QCOMPARE(labelOf(skills, "skillRefusal"), QStringLiteral("使用不可：装備されていません"));
  }

  // The preset is chosen before opening, and its faces are what the dialog lists. Comparing the
  // complete list of labels also proves that no boost or effect section appears.
  void diceDialogBeforeTheDieChangedShowsThePreset() {
    battle().container.setSelectedPresetIndex(2);
    battle().open();
    DiceDialog* dice = openDice();
    QCOMPARE(labelTexts(dice),
             (QStringList{"現在のサイコロ（6面）", "基本出目:", "1, 1, 3, 5, 6, 8"}));
  }

  void diceDialogListsBoosts() {
    battle().setUp({.diceState = DiceState{8, DieFaces{1, 2, 3, 4, 5, 6, 7, 8},
                                           Boosts{{5, 2}, {0, 1}}, "normal"}});
    battle().open();
    DiceDialog* dice = openDice();
    QCOMPARE(labelTexts(dice),
             (QStringList{"現在のサイコロ（8面）", "基本出目:", "2, 2, 3, 4, 5, 8, 7, 8",
                          "強化値:", "  6(+2)", "  1(+1)"}));
  }

  // Warp at 2 adds two 1s and inconsistency at 1 adds three, so the stored number is not always
  // the count of added faces. The die grows to 6 + 2 + 3 = 11 faces, with the extra ones at the
  // end. Focus adds no face and therefore gets no line, and warp is listed first although it is
  // set up second.
  void diceDialogAddsTheFacesOfTimedEffects() {
    battle().setUpFlags({.effects = Effects{{EventEffectType::inconsistency, 1},
                                            {EventEffectType::warp, 2},
                                            {EventEffectType::focus, 1}}});
    battle().open();
    DiceDialog* dice = openDice();
    QCOMPARE(labelTexts(dice),
             (QStringList{"現在のサイコロ（6面）", "基本出目:", "1, 2, 3, 4, 5, 6",
                          "一時効果:", "  • 歪み：1を2個追加", "  • 不整合：1を3個追加",
                          "実際の出目:", "1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1"}));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::BattleDialogsTest)
#include "battle_dialogs_test.moc"
