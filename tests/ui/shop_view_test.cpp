// The shop view: offers, prices, the selected offer and its description
// (with the rule's exact lines under its text), buying, rerolling and
// leaving.

#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "core/game_data.hpp"
#include "game_window_fixture.hpp"
#include "ui/screens/shop_offer_card.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"

// Plays the shop screen in a game window. Each test begins in the run started by init(), publishes
// a shop with chosen gold and offers through openShop(), then presses controls by name and checks
// the screen and the game state. Random draws are scripted: drawShop() has to queue them before
// the reroll that takes them, and cleanup() fails a test that leaves any over. Cards and buy
// buttons are numbered by their present position, so a purchase changes the numbers of the offers
// after it.
Q_DECLARE_METATYPE(saikoro::ShopOffer)

namespace saikoro {

namespace {

ShopOffer itemOffer(ItemType item) {
  const std::string_view name = itemName(item);
  return ShopOffer{item, std::nullopt, name, findItemEntry(name)->price};
}

ShopOffer skillOffer(SkillType skill) {
  return ShopOffer{std::nullopt, skill, skillOf(skill).name, 35};
}

// The two shop draws (category, then item) that pick `item`.
std::pair<int, int> shopDraws(ItemType item) {
  // The first draw settles the category: 0, 400000, 600000 and 900000 each land in a different
  // one. The second picks inside it, with 0 and 999999 at the two ends and 500000 on the middle
  // one of three. There is no default case, so a compiler can warn when a new ItemType has no
  // draws.
  switch (item) {
    case ItemType::rerollToken:
      return {0, 0};
    case ItemType::safetyNet:
      return {0, 999999};
    case ItemType::doubler:
      return {400000, 0};
    case ItemType::limitBreak:
      return {400000, 500000};
    case ItemType::allInSwitch:
      return {400000, 999999};
    case ItemType::healPack:
      return {600000, 0};
    case ItemType::armorPlating:
      return {600000, 999999};
    case ItemType::purifier:
      return {900000, 0};
  }
  return {};
}

// Lines come in the order findChildren() walks the widgets. Tests compare the whole list, so an
// added, missing or moved line fails them.
QStringList texts(QWidget* parent) {
  QStringList lines;
  for (EmojiLabel* label : parent->findChildren<EmojiLabel*>()) {
    lines << label->plainText();
  }
  return lines;
}

// Keeps the order given: the offer at index i becomes the card numbered i.
std::vector<ShopOffer> itemOffers(std::initializer_list<ItemType> items) {
  std::vector<ShopOffer> offers;
  for (const ItemType item : items) {
    offers.push_back(itemOffer(item));
  }
  return offers;
}

}  // namespace

class ShopViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_app = std::make_unique<GameWindowFixture>();
    QVERIFY(app().startRun(0, 0));
    app().settle();
  }
  void cleanup() {
    // Draws left over mean the game drew less often than the test expected. This has to be read
    // while the fixture still lives; if it fails, cleanup() returns here and the next init()
    // replaces the fixture.
    QCOMPARE(app().draws.remaining(), std::size_t{0});
    m_app.reset();
  }

  void rerollPriceRisesByTwoPerReroll() {
    openShop(20, itemOffers({ItemType::healPack, ItemType::purifier}));
    QCOMPARE(rerollLabel(), QStringLiteral("🔄 リロール (1G)"));
    for (const QString& expected :
         {QStringLiteral("🔄 リロール (3G)"), QStringLiteral("🔄 リロール (5G)")}) {
      // A reroll fills four slots even though this shop opened with two offers, so four items are
      // queued each time.
      drawShop({ItemType::rerollToken, ItemType::doubler, ItemType::healPack, ItemType::purifier});
      app().press(QStringLiteral("rerollButton"));
      QCOMPARE(rerollLabel(), expected);
    }
    // Two rerolls cost 1 and 3: 20 - 1 - 3 = 16. The 5G on the button is the price of the next
    // one, not yet paid.
    QCOMPARE(app().state().gold, 16);
  }

  // Pressed without the gold, the reroll once did nothing visible: its
  // refusal went only to the log, which the shop does not show.
  void rerollWithoutTheGoldIsDisabledWithItsReasonBeside_data() {
    QTest::addColumn<int>("gold");
    QTest::addColumn<int>("rerolls");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no gold, first reroll") << 0 << 0 << "⛔ リロールに1G必要（所持金不足）";
    QTest::newRow("just the price") << 1 << 0 << QString();
    QTest::newRow("1G short, third reroll") << 4 << 2 << "⛔ リロールに5G必要（所持金不足）";
    QTest::newRow("more than the price") << 9 << 2 << QString();
  }

  void rerollWithoutTheGoldIsDisabledWithItsReasonBeside() {
    QFETCH(int, gold);
    QFETCH(int, rerolls);
    QFETCH(QString, reason);
    app().publish({.view = ViewState::shop,
                   .floor = 2,
                   .gold = gold,
                   .shopOffers = ShopOffers(itemOffers({ItemType::healPack})),
                   .shopRerollCount = rerolls});
    auto* reroll = control<EmojiButton>(QStringLiteral("rerollButton"));
    QCOMPARE(reroll->isEnabled(), reason.isEmpty());
    auto* refusal = app().shown<EmojiLabel>(QStringLiteral("rerollRefusal"));
    QCOMPARE(refusal != nullptr ? refusal->plainText() : QString(), reason);
  }

  void rerollThatSpendsTheLastGoldTurnsTheButtonOff() {
    openShop(1, itemOffers({ItemType::healPack}));
    drawShop({ItemType::rerollToken, ItemType::doubler, ItemType::healPack, ItemType::purifier});
    app().press(QStringLiteral("rerollButton"));
    QCOMPARE(app().state().gold, 0);
    QVERIFY(!control<EmojiButton>(QStringLiteral("rerollButton"))->isEnabled());
    QCOMPARE(control<EmojiLabel>(QStringLiteral("rerollRefusal"))->plainText(),
             QStringLiteral("⛔ リロールに3G必要（所持金不足）"));
  }

  void purchaseRemovesItsCardAndKeepsTheTitle() {
    openShop(100, itemOffers({ItemType::rerollToken, ItemType::doubler, ItemType::purifier}));
    // Button 1 buys the doubler for 15, which leaves 85 gold; the purifier then moves up into its
    // place. The title goes on saying four slots, whatever number of offers is left.
    app().press(QStringLiteral("buyButton1"));
    QCOMPARE(cardNames(),
             (QStringList{QStringLiteral("再振りトークン"), QStringLiteral("浄化装置")}));
    QCOMPARE(control<EmojiLabel>(QStringLiteral("shopTitle"))->plainText(),
             QStringLiteral("🛒 ショップ（4枠）"));
    QCOMPARE(control<EmojiLabel>(QStringLiteral("shopGold"))->plainText(),
             QStringLiteral("所持金：85G"));
    QCOMPARE(app().state().inventory.valueOr(ItemType::doubler, 0), 1);
  }

  void buyNeedsTheWholePrice() {
    // With 14 gold the doubler at 15 is one short, while the heal pack, priced by hand at 14,
    // costs exactly what is there.
    openShop(14, {itemOffer(ItemType::doubler),
                  ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 14}});
    QVERIFY(!buyButton(0)->isEnabled());
    QVERIFY(buyButton(1)->isEnabled());
    // The card of an offer too dear still shows its description.
    app().press(QStringLiteral("offerCard0"));
    QVERIFY(app().shown(QStringLiteral("offerDescription")));
    // A tap on the disabled button must not buy; the gold stays at 14 until the second tap spends
    // all of it.
    tapAndSettle(buyButton(0));
    QCOMPARE(app().state().gold, 14);
    tapAndSettle(buyButton(1));
    QCOMPARE(app().state().gold, 0);
  }

  void offerCardShowsPriceKindAndIcon() {
    // One offer of each kind, with no gold at all: the cards show their prices whether or not they
    // can be paid.
    openShop(0, {itemOffer(ItemType::healPack), skillOffer(SkillType::calculator)});
    auto* item = card(0);
    QCOMPARE(item->titleLabel()->plainText(), QStringLiteral("回復パック"));
    QCOMPARE(item->subtitleLabel()->plainText(), QStringLiteral("価格: 8G "));
    auto* skill = card(1);
    QCOMPARE(skill->titleLabel()->plainText(), QStringLiteral("計算者"));
    QCOMPARE(skill->subtitleLabel()->plainText(), QStringLiteral("価格: 35G （スキル）"));
    QCOMPARE(leadingIconName(item), QStringLiteral("bag"));
    QCOMPARE(leadingIconName(skill), QStringLiteral("sparkle"));
  }

  // The selection's tint once had no dark base, so the shop's picture shone
  // through the selected card behind its price.
  void selectedCardCoversThePictureAsMuchAsTheOthers() {
    openShop(0, itemOffers({ItemType::healPack, ItemType::purifier}));
    app().press(QStringLiteral("offerCard0"));
    const QColor selected = card(0)->fillColor();
    const QColor other = card(1)->fillColor();
    // A higher alpha lets less of the picture through, so the selected card must be at least as
    // opaque as its neighbour.
    QVERIFY2(selected.alphaF() >= other.alphaF(), qPrintable(selected.name(QColor::HexArgb)));
    // Opacity alone would also hold with no tint at all; more blue than red shows that the
    // selection is still coloured.
    QVERIFY(selected.blue() > selected.red());
  }

  void selectionFollowsItsOfferThroughPurchases() {
    openShop(100, itemOffers({ItemType::rerollToken, ItemType::safetyNet, ItemType::healPack,
                              ItemType::purifier}));
    app().press(QStringLiteral("offerCard2"));
    QCOMPARE(markedCards(), QList<int>{2});

    app().press(QStringLiteral("buyButton0"));
    QCOMPARE(markedCards(), QList<int>{1});
    QCOMPARE(card(1)->titleLabel()->plainText(), QStringLiteral("回復パック"));

    app().press(QStringLiteral("buyButton2"));
    QCOMPARE(markedCards(), QList<int>{1});

    // Bought: the selection and its description move to the offer in its
    // place, here the last one, and go only with the last offer.
    app().press(QStringLiteral("buyButton1"));
    QCOMPARE(cardNames(), (QStringList{QStringLiteral("セーフティネット")}));
    QCOMPARE(markedCards(), QList<int>{0});
    QCOMPARE(descriptionHeading(), QStringLiteral("📋 セーフティネット"));
    app().press(QStringLiteral("buyButton0"));
    QVERIFY(!app().shown(QStringLiteral("offerDescription")));
  }

  // The description once went on describing a bought offer.
  void buyingTheSelectedOfferDescribesTheOneInItsPlace_data() {
    QTest::addColumn<int>("bought");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("heading");
    QTest::newRow("first") << 0 << 0 << "📋 倍化装置";
    QTest::newRow("middle") << 1 << 1 << "📋 浄化装置";
    QTest::newRow("last") << 2 << 1 << "📋 倍化装置";
  }

  void buyingTheSelectedOfferDescribesTheOneInItsPlace() {
    QFETCH(int, bought);
    QFETCH(int, marked);
    QFETCH(QString, heading);
    openShop(100, itemOffers({ItemType::rerollToken, ItemType::doubler, ItemType::purifier}));
    app().press(QStringLiteral("offerCard%1").arg(bought));
    app().press(QStringLiteral("buyButton%1").arg(bought));
    QCOMPARE(markedCards(), QList<int>{marked});
    QCOMPARE(descriptionHeading(), heading);
  }

  // After a reroll the description once described an offer that was gone.
  void rerollDescribesTheNewOfferInTheSelectedPlace() {
    openShop(20, itemOffers({ItemType::rerollToken, ItemType::doubler, ItemType::healPack,
                             ItemType::purifier}));
    app().press(QStringLiteral("offerCard1"));
    drawShop({ItemType::safetyNet, ItemType::armorPlating, ItemType::healPack, ItemType::purifier});
    app().press(QStringLiteral("rerollButton"));
    QCOMPARE(markedCards(), QList<int>{1});
    QCOMPARE(descriptionHeading(), QStringLiteral("📋 増設装甲"));
  }

  void tappingTheSelectedCardAgainHidesTheDescription() {
    openShop(0, itemOffers({ItemType::rerollToken, ItemType::doubler}));
    QVERIFY(!app().shown(QStringLiteral("offerDescription")));
    app().press(QStringLiteral("offerCard0"));
    app().press(QStringLiteral("offerCard1"));
    // A tap on another card moves the selection; only a tap on the marked card itself clears it.
    QCOMPARE(markedCards(), QList<int>{1});
    QCOMPARE(descriptionHeading(), QStringLiteral("📋 倍化装置"));
    app().press(QStringLiteral("offerCard1"));
    QCOMPARE(markedCards(), QList<int>{});
    QVERIFY(!app().shown(QStringLiteral("offerDescription")));
  }

  void describesTheSelectedOffer_data() {
    QTest::addColumn<ShopOffer>("offer");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("colouredLine");
    QTest::addColumn<int>("accent");

    const auto green = static_cast<int>(theme::Accent::green);
    const auto red = static_cast<int>(theme::Accent::red);
    const auto cyan = static_cast<int>(theme::Accent::cyan);
    const auto yellow = static_cast<int>(theme::Accent::yellow);
    QTest::newRow("item without drawback")
        << itemOffer(ItemType::healPack)
        << QStringList{"📋 回復パック", "カテゴリ：耐久", "使用タイミング：いつでも（戦闘中可）",
                       "効果：HP+10"}
        << QStringLiteral("効果：HP+10") << green;
    QTest::newRow("item with drawback")
        << itemOffer(ItemType::doubler)
        << QStringList{"📋 倍化装置",
                       "カテゴリ：OTK",
                       "使用タイミング：振る前（1ターン1個）",
                       "効果：次に止めた時、与えるダメージ×2",
                       "副作用：次の敵ターン被ダメ+50%",
                       "📐 STOPのダメージ×2。副作用は倍化中にバーストした時だけ：その敵の攻撃×1.5"}
        << QStringLiteral("副作用：次の敵ターン被ダメ+50%") << red;
    const QString note =
        QStringLiteral("※スキルは2つまで装備可能、所持スキルは管理画面で装備できます");
    QTest::newRow("active skill") << skillOffer(SkillType::littleExtra)
                                  << QStringList{"✨ 少しの追加",
                                                 "タイプ：アクティブ",
                                                 "クールダウン：2戦闘",
                                                 "効果：各ロールに+1（CD: 2戦闘）",
                                                 "📐 使った戦闘の残りのROLLすべてに効き、1が出て"
                                                 "もバーストしない",
                                                 note}
                                  << QStringLiteral("効果：各ロールに+1（CD: 2戦闘）") << cyan;
    QTest::newRow("passive skill")
        << skillOffer(SkillType::safety)
        << QStringList{"✨ ご安全に", "タイプ：パッシブ", "効果：3回以下で止めると被ダメ-20%",
                       "📐 戦闘の3回目までのロールでSTOPすると、この戦闘の被ダメ-20%", note}
        << note << yellow;
    QTest::newRow("item missing from the table")
        << ShopOffer{ItemType::healPack, std::nullopt, "謎の薬", 8}
        << QStringList{"謎の薬 の詳細情報が見つかりません"} << QString() << -1;
  }

  void describesTheSelectedOffer() {
    QFETCH(ShopOffer, offer);
    QFETCH(QStringList, lines);
    QFETCH(QString, colouredLine);
    QFETCH(int, accent);
    openShop(0, {offer});
    app().press(QStringLiteral("offerCard0"));
    auto* description = control(QStringLiteral("offerDescription"));
    // Comes before the colours on purpose: it proves the coloured line is present, without which
    // the loop below could match nothing and still pass.
    QCOMPARE(texts(description), lines);
    for (EmojiLabel* label : description->findChildren<EmojiLabel*>()) {
      if (!colouredLine.isEmpty() && label->plainText() == colouredLine) {
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 theme::bright(static_cast<theme::Accent>(accent)));
      }
    }
  }

  void leavingStartsTheFloorBattle() {
    openShop(0, itemOffers({ItemType::purifier}));
    app().press(QStringLiteral("leaveShopButton"));
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
    // openShop() puts the run on floor 2, and that floor's enemy is n2.
    QCOMPARE(fromUtf8(app().state().enemy.id), QStringLiteral("n2"));
    QVERIFY(app().shown(QStringLiteral("battleView")));
  }

 private:
  // Fields not named here take their defaults, so the inventory starts empty. A reroll count of 0
  // makes the first reroll cost 1 gold. The offers are moved in, in card order.
  void openShop(int gold, std::vector<ShopOffer> offers) {
    app().publish({.view = ViewState::shop,
                   .floor = 2,
                   .gold = gold,
                   .shopOffers = ShopOffers(std::move(offers)),
                   .shopRerollCount = 0});
    QVERIFY(app().shown(QStringLiteral("shopView")));
  }

  // Queues two numbers for each item, category first, in the order the new cards will stand.
  void drawShop(std::initializer_list<ItemType> items) {
    for (const ItemType item : items) {
      const auto [category, pick] = shopDraws(item);
      app().drawInts({category, pick});
    }
  }

  // The shown control of that name; fails the test when there is none.
  template <class W = QWidget>
  W* control(const QString& name) const {
    // qFail() records the missing control by name but does not end the test; the null pointer
    // still goes back to the caller.
    W* found = app().shown<W>(name);
    if (found == nullptr) {
      QTest::qFail(qPrintable(QStringLiteral("no %1 shown").arg(name)), __FILE__, __LINE__);
    }
    return found;
  }
  // For a widget already in hand, including a disabled one whose tap should do nothing. Settling
  // lets the window catch up before the next check.
  void tapAndSettle(QWidget* control) const {
    GameWindowFixture::tap(control);
    app().settle();
  }

  QString rerollLabel() const {
    return control<EmojiButton>(QStringLiteral("rerollButton"))->plainText();
  }
  // The number is the card's present place, so after a purchase or reroll the card has to be
  // fetched again.
  ShopOfferCard* card(int i) const {
    return control<ShopOfferCard>(QStringLiteral("offerCard%1").arg(i));
  }
  QPushButton* buyButton(int i) const {
    return control<QPushButton>(QStringLiteral("buyButton%1").arg(i));
  }
  // The count comes from the game state and the names from the screen, so an offer without a shown
  // card fails in control().
  QStringList cardNames() const {
    QStringList names;
    for (int i = 0; i < static_cast<int>(app().state().shopOffers.size()); ++i) {
      names << card(i)->titleLabel()->plainText();
    }
    return names;
  }
  // Looks at every card and does not stop at the first match, so two cards marked at once would
  // show up as a difference.
  QList<int> markedCards() const {
    QList<int> marked;
    for (int i = 0; i < static_cast<int>(app().state().shopOffers.size()); ++i) {
      if (card(i)->isSelected()) {
        marked << i;
      }
    }
    return marked;
  }
  // The first line is the heading; value(0) gives an empty string when there are no lines.
  QString descriptionHeading() const {
    return texts(control(QStringLiteral("offerDescription"))).value(0);
  }
  // An icon has no text to compare, so it is told apart by its accessible name.
  static QString leadingIconName(ShopOfferCard* card) {
    return card->findChild<QLabel*>(QStringLiteral("offerIcon"))->accessibleName();
  }

  std::unique_ptr<GameWindowFixture> m_app;

  // A const unique_ptr still gives a changeable object, which lets the const helpers above press
  // and settle.
  GameWindowFixture& app() const { return *m_app; }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::ShopViewTest)
#include "shop_view_test.moc"
