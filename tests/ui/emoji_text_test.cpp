// Every emoji of a game text is drawn with the colour emoji font; every
// other character stays in the text font.

#include "ui/widgets/emoji_text.hpp"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <utility>
#include <vector>

#include "ui/theme.hpp"

namespace saikoro {

namespace {

// Checks the rich text made from game text at two levels: the exact markup, and the pixels a label
// paints from it. Expected markup is built from the two opening tags here, one around the whole
// text and one around each emoji sequence. Label tests then cover what markup alone can't show:
// that spaces survive, that remembered heights are dropped when a change affects them, and that
// the emoji come out in colour.
const QString kOpen = QStringLiteral("<span style=\"white-space:pre-wrap\">");
const QString kEmoji = QStringLiteral("<span style=\"font-family:'Noto Color Emoji'\">");

// Joins the sequence in unescaped, so it suits emoji only; a row with markup characters must spell
// out its entities itself.
QString emoji(const QString& sequence) {
  return kEmoji + sequence + "</span>";
}

// The share of pixels that are clearly coloured (not grey).
double colouredShare(const QImage& image) {
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The gap between the strongest and weakest channel: grey (200, 200, 200) gives 0 and pure
      // red gives 255. A gap of exactly 60 still counts as grey.
      const int spread =
          std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
      coloured += spread > 60 ? 1 : 0;
    }
  }
  // The cast keeps this from being an integer division, which would give 0 for any partly coloured
  // image. The image must not be empty.
  return double(coloured) / (image.width() * image.height());
}

}  // namespace

class EmojiTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { theme::applyTo(*qApp); }

  void wrapsEachEmojiSequenceInTheEmojiFont_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
    QTest::newRow("no emoji") << "スキル選択（1個選択）"
                              << "スキル選択（1個選択）";
    QTest::newRow("emoji with selector")
        << "❤️ プレイヤーHP: 40" << emoji("❤️") + " プレイヤーHP: 40";
    // No variation selector follows this symbol, yet it must still be wrapped.
    QTest::newRow("text-default symbol without selector")
        << "▶ 面数：6面" << emoji("▶") + " 面数：6面";
    QTest::newRow("several") << "☠️⚔️ ⚠️"
                             << emoji("☠️") + emoji("⚔️") + " " + emoji("⚠️");
    QTest::newRow("astral plane, selector and none")
        << "🛡️ 生命保険 🎟 再振り"
        << emoji("🛡️") + " 生命保険 " + emoji("🎟") + " 再振り";
    QTest::newRow("arrow emoji") << "⬆️ 出目調整" << emoji("⬆️") + " 出目調整";
    // Joined people form one sequence and must share one span; splitting them would draw separate
    // figures.
    QTest::newRow("zero-width joined family") << "a👨‍👩‍👧b"
                                              << "a" + emoji("👨‍👩‍👧") + "b";
    QTest::newRow("skin tone") << "👍🏽!" << emoji("👍🏽") + "!";
    QTest::newRow("flag") << "🇯🇵" << emoji("🇯🇵");
    // A digit is part of an emoji only when the keycap characters follow it: the 1 is wrapped,
    // while 25 stays plain.
    QTest::newRow("keycap, plain digits stay text") << "1️⃣ 25G" << emoji("1️⃣") + " 25G";
    QTest::newRow("symbols the game writes as text") << "• ✓ ● ★ → ━ ※ ≤"
                                                     << "• ✓ ● ★ → ━ ※ ≤";
    // The same skull is wrapped in the "several" row; here the text selector after it keeps it in
    // the text font.
    QTest::newRow("text presentation selector") << "☠︎"
                                                << "☠︎";
    QTest::newRow("markup characters") << "<b>&\""
                                       << "&lt;b&gt;&amp;&quot;";
    QTest::newRow("line break") << "a\nb"
                                << "a<br/>b";
  }

  void wrapsEachEmojiSequenceInTheEmojiFont() {
    QFETCH(QString, text);
    QFETCH(QString, body);
    QCOMPARE(emojiRichText(text), kOpen + body + "</span>");
  }

  void labelShowsTheTextAsWrittenSpacesIncluded() {
    const QString text = QStringLiteral("FLOOR 3/6  中ボス ｜ ⚔️  x");
    EmojiLabel label(text);
    QCOMPARE(label.plainText(), text);
    // Parsing the markup back shows what a reader sees. The double spaces in the text would
    // collapse to one without the pre-wrap style.
    QTextDocument document;
    document.setHtml(label.text());
    QCOMPARE(document.toPlainText(), text);
  }

  // The label keeps the heights it measured; each change that can alter a
  // height must give the height a freshly made label measures.
  void keptHeightsFollowEveryChangeThatAltersThem() {
    const QString text = QStringLiteral(
        "🎲 ROLL: 6 ・ ⚔️ 敵の攻撃で 12 ダメージ ・ 🛡️ 生命保険");
    const int width = 120;
    const std::vector<std::pair<const char*, std::function<void(EmojiLabel&)>>> changes{
        {"longer text",
         [&](EmojiLabel& l) { l.setEmojiText(text + text + QStringLiteral("\n❤️ HP")); }},
        {"bigger font",
         [](EmojiLabel& l) {
           QFont font = l.font();
           font.setPixelSize(30);
           l.setFont(font);
         }},
        {"wrapping off", [](EmojiLabel& l) { l.setWordWrap(false); }},
        {"margin", [](EmojiLabel& l) { l.setMargin(9); }},
        {"contents margins", [](EmojiLabel& l) { l.setContentsMargins(0, 7, 0, 11); }},
    };
    for (const auto& [name, change] : changes) {
      EmojiLabel kept(text);
      kept.setWordWrap(true);
      // Measuring before the change gives the label a height to keep; without this call an
      // outdated height could never show up.
      const int before = kept.heightForWidth(width);
      change(kept);
      // Takes over the changed label's text and settings before it is first measured, so its
      // height can't come from an earlier state.
      EmojiLabel fresh(kept.plainText());
      fresh.setWordWrap(kept.wordWrap());
      fresh.setFont(kept.font());
      fresh.setMargin(kept.margin());
      fresh.setContentsMargins(kept.contentsMargins());
      QVERIFY2(fresh.heightForWidth(width) != before, name);  // the change matters
      QVERIFY2(kept.heightForWidth(width) == fresh.heightForWidth(width), name);
    }
  }

  // The game's emoji that Qt would otherwise take from a text font.
  void emojiAreDrawnInColour_data() {
    QTest::addColumn<QString>("text");
    for (const char* e : {"❤️", "☠️", "⚔️", "⚠️", "▶", "⬆️", "🛡️", "🎲"}) {
      QTest::newRow(e) << QString::fromUtf8(e);
    }
  }

  void emojiAreDrawnInColour() {
    QFETCH(QString, text);
    EmojiLabel label(text);
    QFont font = label.font();
    // Large glyphs in a label shrunk to fit them keep the coloured share from being diluted by
    // empty background.
    font.setPixelSize(40);
    label.setFont(font);
    label.adjustSize();
    QImage image(label.size(), QImage::Format_ARGB32);
    // Black has no channel spread, so the background adds nothing to the coloured count.
    image.fill(Qt::black);
    label.render(&image);
    // In a 50 by 50 image, for example, more than 50 of the 2500 pixels must be coloured.
    QVERIFY2(colouredShare(image) > 0.02, "the emoji is drawn without colour");
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::EmojiTextTest)
#include "emoji_text_test.moc"
